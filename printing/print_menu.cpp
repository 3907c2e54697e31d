// The printer menu over the picture area, the page header of a LaserJet print, and what the
// child sees when the printer does not accept data or printing rests: a box in a parent's words,
// then the picture; and the short line that a print has reached its printer.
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

// Added (keyboard-play, scan): their click (Space, Enter, the switch) answers a box as a key does,
// where the box otherwise ignores the mouse; a child with a switch could not leave it.
bool PlayClickTaken() {
  if (!options().keyboardPlay && options().scan <= 0) return false;
  mouseReleaseCount();
  return Mouse.MouseButtons != 0;
}

constexpr size_t FaultWidth = 46;  // characters of a fault line; the box is two wider

// The message's lines as they fit the box: a long one breaks after a blank or a slash.
std::vector<std::string> FaultLines(const std::vector<std::string>& message) {
  std::vector<std::string> lines;
  for (std::string rest : message) {
    while (rest.size() > FaultWidth) {
      size_t cut = rest.find_last_of(" /", FaultWidth - 1);
      cut = cut == std::string::npos || cut == 0 ? FaultWidth : cut + 1;
      lines.push_back(rest.substr(0, cut));
      rest.erase(0, cut);
    }
    lines.push_back(rest);
  }
  return lines;
}

// Changed: a printer that does not accept data no longer ends the program. The print stops; a
// parent reads the lines, presses a key and the child has the picture back. Changed: keys typed
// before the box appeared do not close it.
void ShowPrinterFault(const std::vector<std::string>& message) {
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  const std::vector<std::string> lines = FaultLines(message);
  int row = 9;
  for (const std::string& line : lines) printAt(row++, 5, Padded(1, line, FaultWidth + 2));
  printAt(row + 1, 5, Padded(1, "Press a key to go back", FaultWidth + 2));
  while (!readKey().empty() || PlayClickTaken()) {
  }
  while (readKey().empty() && !PlayClickTaken()) {
  }
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
}

constexpr double DeliveredSeconds = 2;  // the line of a print that reached its printer stays so long

// Changed: a print that reached its printer says so in a line over the picture, gone after two
// seconds or at a key.
void ShowPrintDelivered(const std::string& line) {
  int row = 11;
  for (const std::string& part : FaultLines({line})) printAt(row++, 5, Padded(1, part, FaultWidth + 2));
  const double start = secondsSinceMidnight();
  for (;;) {
    if (!readKey().empty()) break;
    double elapsed = secondsSinceMidnight() - start;
    if (elapsed < 0) elapsed += 86400;  // across midnight
    if (elapsed >= DeliveredSeconds) break;
  }
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
}

}  // namespace

void PrintPicture() {
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.AreaSave);
  if (const std::vector<std::string> resting = printingRests(); !resting.empty()) return ShowPrinterFault(resting);
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  ShowPrintMenu();
  std::string key;
  // Kept: the menu ignores the mouse; the driver counts a click for the main loop.
  while (key.empty()) {
    key = readKey();
    if (key.empty() && PlayClickTaken()) return;  // Added (keyboard-play, scan): back, as another key
  }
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
    finishPrintJob(char(State.CurrentLetter));
  } catch (const PrinterFault& fault) {
    return ShowPrinterFault(fault.message);
  }
  if (const std::string delivered = printDelivered(); !delivered.empty()) ShowPrintDelivered(delivered);
}

// Changed: a print handed over earlier that the printer refused, or that reached it, since is
// told where the child is.
void ReportLaterPrint() {
  const std::vector<std::string> refused = laterPrinterRefusal();
  const std::string delivered = refused.empty() ? printDelivered() : "";
  if (refused.empty() && delivered.empty()) return;
  mouseHide();
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.AreaSave);
  if (!refused.empty())
    ShowPrinterFault(refused);
  else
    ShowPrintDelivered(delivered);
  mouseShow();
}
