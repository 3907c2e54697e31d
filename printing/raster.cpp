// SPDX-License-Identifier: GPL-3.0-or-later
// The two raster streams. Both read the screen one pixel at a time and print it turned a quarter
// turn clockwise; Esc is tested before every LaserJet row and every Epson data byte.
#include "platform/services.h"
#include "printing/printing.h"

namespace {

const std::string Esc = "\x1b";

bool EscPressed() { return readKey() == Esc; }

}  // namespace

void LaserJetRaster() {
  setPrinterWidth(255);
  printerLine(Esc + "*p640x300Y" + Esc + "*t75R" + Esc + "*r1A");
  for (int x = 0; x <= 639; ++x) {
    if (EscPressed()) {
      PrintAbort();
      return;
    }
    // The row goes out in one piece: the same bytes, without a channel call for each.
    std::string row = Esc + "*b44W";
    for (int y = 349; y >= 5; y -= 8) {
      int byte = 0;
      for (int b = 0; b <= 7; ++b)
        if (readPixel(x, y - b) == 0) byte += 1 << (7 - b);
      row += char(byte);
    }
    printerWrite(row);
  }
  printerLine(Esc + "*rB" + Esc + "E");
}

// Kept: every pixel that is not black prints, the negative of the LaserJet printout.
void EpsonRaster() {
  setPrinterWidth(255);
  printerLine(Esc + "@");
  printerLine("\r\r\r\r\r");
  printerLine(Esc + "A\x08");
  for (int x = 0; x <= 632; x += 8) {
    printerTab(12);
    // The line is collected and sent whole, or up to the Esc: the printer gets the same bytes.
    std::string line = Esc + "K\x5e\x01";
    for (int y = 349; y >= 0; --y) {
      if (EscPressed()) {
        printerWrite(line);
        PrintAbort();
        return;
      }
      int byte = 0;
      for (int b = 0; b <= 7; ++b)
        if (readPixel(x + b, y) > 0) byte += 1 << (7 - b);
      line += char(byte);
    }
    printerWrite(line);
    printerLine("");
  }
  printerWrite(Esc + "A\x0c");
}

// Kept: nothing restores the Epson line spacing, which an aborted Epson print leaves at 8/72 inch.
void PrintAbort() {
  printerWrite("\x0c");
  beep(1000, 1);
  setPrinterWidth(80);
  stopPrintJob();  // Changed: the printer is told the page stops short, so a driver gets none
}
