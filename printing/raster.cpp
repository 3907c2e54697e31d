// The two raster streams. Both read the screen one pixel at a time and print it turned a quarter
// turn clockwise; Esc is tested before every LaserJet row and every Epson data byte.
#include "platform/services.h"
#include "printing/printing.h"

namespace {

const std::string Esc = "\x1b";

bool EscPressed() { return readKey() == Esc; }

void SendByte(int byte) { printerWrite(std::string(1, char(byte))); }

}  // namespace

void LaserJetRaster() {
  setPrinterWidth(255);
  printerLine(Esc + "*p640x300Y" + Esc + "*t75R" + Esc + "*r1A");
  for (int x = 0; x <= 639; ++x) {
    if (EscPressed()) {
      PrintAbort();
      return;
    }
    printerWrite(Esc + "*b44W");
    for (int y = 349; y >= 5; y -= 8) {
      int byte = 0;
      for (int b = 0; b <= 7; ++b)
        if (readPixel(x, y - b) == 0) byte += 1 << (7 - b);
      SendByte(byte);
    }
  }
  printerLine(Esc + "*rB" + Esc + "E");
}

void EpsonRaster() {
  setPrinterWidth(255);
  printerLine(Esc + "@");
  printerLine("\r\r\r\r\r");
  printerLine(Esc + "A\x08");
  for (int x = 0; x <= 632; x += 8) {
    printerTab(12);
    printerWrite(Esc + "K\x5e\x01");
    for (int y = 349; y >= 0; --y) {
      if (EscPressed()) {
        PrintAbort();
        return;
      }
      int byte = 0;
      for (int b = 0; b <= 7; ++b)
        if (readPixel(x + b, y) > 0) byte += 1 << (7 - b);
      SendByte(byte);
    }
    printerLine("");
  }
  printerWrite(Esc + "A\x0c");
}

void PrintAbort() {
  printerWrite("\x0c");
  beep(1000, 1);
  setPrinterWidth(80);
}
