// The printer menu over the picture area, the page header of a LaserJet print, and what the
// child sees when the printer does not accept data: a box naming the condition, then the picture.
#include "platform/services.h"
#include "printing/printing.h"
#include "state/program_state.h"

namespace {

std::string Padded(int leadingBlanks, const std::string& text, size_t width) {
  std::string line = std::string(leadingBlanks, ' ') + text;
  line.resize(width, ' ');
  return line;
}

void ShowPrintMenu() {
  static const struct {
    int blanks;
    const char* text;
  } menu[11] = {{10, "Zinnaby"},
                {7, "Print Screen"},
                {0, ""},
                {1, "Choose the type of Printer"},
                {3, "by pressing a number..."},
                {0, ""},
                {4, "1. HP LaserJet"},
                {4, "2. Epson Dot Matrix"},
                {0, ""},
                {5, "Press Any Other Key"},
                {11, "to Exit"}};
  for (int i = 0; i < 11; ++i) printAt(5 + i, 17, Padded(menu[i].blanks, menu[i].text, 28));
}

void SendPageHeader() {
  printerLine(std::string(42, ' ') + "Zinnaby");
  printerLine(std::string(40, ' ') + "Version 3.0");
  printerLine(std::string(39, ' ') + "by Ivo Pardle");
}

// Changed: a printer that does not accept data no longer ends the program. The print stops; the
// child reads the condition, presses a key and has the picture back.
void ShowPrinterFault(const std::string& condition) {
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  printAt(9, 13, Padded(2, "The printer does not answer:", 32));
  printAt(10, 13, Padded(2, condition, 32));
  printAt(12, 13, Padded(2, "Press a key to go back", 32));
  while (readKey().empty()) {
  }
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
}

}  // namespace

void PrintPicture() {
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.AreaSave);
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  ShowPrintMenu();
  std::string key;
  // Kept: the menu ignores the mouse; the driver counts a click for the main loop.
  while (key.empty()) key = readKey();
  std::string PrinterCode;
  if (key == "1")
    PrinterCode = "HPL";
  else if (key == "2")
    PrinterCode = "EPS";
  else
    return;
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
  try {
    if (PrinterCode == "EPS") EpsonRaster();
    if (PrinterCode == "HPL") {
      SendPageHeader();
      LaserJetRaster();
    }
    finishPrintJob();
  } catch (const PrinterFault& fault) {
    ShowPrinterFault(fault.condition);
  }
}
