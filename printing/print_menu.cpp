// SPDX-License-Identifier: GPL-3.0-or-later
// The printer menu over the picture area, the page header of a LaserJet print, and what the
// child sees when the printer does not accept data or printing rests: a box in a parent's words,
// then the picture; and the short line that a print has reached its printer.
#include <algorithm>

#include "platform/services.h"
#include "printing/printing.h"
#include "settings/options.h"
#include "state/program_state.h"

namespace {

// The first row of a block of `lines` rows that starts at `row` where it fits, else as low as
// it fits in the picture area.
int FirstRow(int row, int lines) { return std::max(AreaTopRow, std::min(row, AreaBottomRow + 1 - lines)); }

constexpr int CellWidth = 8, CellHeight = 14;  // pixels of a text cell

// The menu's lines as they show: from `firstRow` down, `width` cells from `column`.
struct MenuLayout {
  std::vector<std::string> lines;
  int firstRow, column, width;
};

MenuLayout PrintMenuLayout() {
  // TRANSLATORS: the printer menu as it shows: at most 47 characters a line and 20 lines; the
  // blanks at the start of a line place it. The keys 1 and 2 choose the printer: keep "1." and
  // "2." at the start of the printers' lines, where a tap chooses one.
  std::vector<std::string> lines = textLines(translated("          Zinnaby\n"
                                                        "       Print Screen\n"
                                                        "\n"
                                                        " Choose the type of Printer\n"
                                                        "   by pressing a number...\n"
                                                        "\n"
                                                        "    1. HP LaserJet\n"
                                                        "    2. Epson Dot Matrix\n"
                                                        "\n"
                                                        "     Press Any Other Key\n"
                                                        "           to Exit"),
                                             AreaColumns - 2);
  lines.resize(std::min<size_t>(lines.size(), AreaBottomRow + 1 - AreaTopRow));
  // The block is 28 cells wide at column 17, or as wide as its widest line and one blank more,
  // about the same middle.
  int width = 28;
  for (const std::string& line : lines) width = std::max(width, std::min(textCells(line) + 1, AreaColumns));
  const int column = std::clamp(17 - (width - 28) / 2, AreaLeftColumn, AreaLeftColumn + AreaColumns - width);
  return {lines, FirstRow(5, int(lines.size())), column, width};
}

void ShowPrintMenu() {
  const MenuLayout menu = PrintMenuLayout();
  int row = menu.firstRow;
  for (const std::string& line : menu.lines) printAt(row++, menu.column, paddedText(0, line, menu.width));
}

// The row of the menu's line that starts with this key and a point ("1."), or 0.
int PrinterRow(const MenuLayout& menu, char key) {
  for (size_t i = 0; i < menu.lines.size(); ++i) {
    const std::string& line = menu.lines[i];
    const size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, 2, std::string{key, '.'}) == 0) return menu.firstRow + int(i);
  }
  return 0;
}

// The key of the printer whose line a tap at (x, y) is on: "1" or "2", or "" (another key). A
// line takes the taps across the menu's width, on its row and up to half a row beside it, the
// nearest line those between two.
std::string PrinterAt(int x, int y) {
  const MenuLayout menu = PrintMenuLayout();
  const int left = (menu.column - 1) * CellWidth;
  if (x < left || x >= left + menu.width * CellWidth) return "";
  std::string key;
  int nearest = CellHeight / 2 + 1;
  for (const char printer : {'1', '2'}) {
    const int row = PrinterRow(menu, printer), top = (row - 1) * CellHeight, bottom = top + CellHeight - 1;
    const int away = y < top ? top - y : y > bottom ? y - bottom : 0;
    if (row > 0 && away < nearest) {
      nearest = away;
      key = std::string(1, printer);
    }
  }
  return key;
}

// The key that answers the menu: a key pressed, or what a tap (or, for young, keyboard-play or
// scan, a click) chose.
std::string MenuAnswer() {
  for (;;) {
    if (std::string key = readKey(); !key.empty()) return key;
    if (answerTaken(options().clickAnswers())) return PrinterAt(Mouse.MouseX, Mouse.MouseY);
  }
}

void SendPageHeader() {
  printerLine(std::string(42, ' ') + "Zinnaby");
  printerLine(std::string(40, ' ') + "Version 3.0");
  printerLine(std::string(39, ' ') + "by Ivo Pardle");
  // Added (children): in a class the page says whose it is, centred under the lines above.
  if (const std::string& child = childPlaying(); !child.empty())
    printerLine(std::string(size_t(std::max(0, 46 - (textCells(child) + 1) / 2)), ' ') + child);
}

constexpr int FaultWidth = 46;  // characters of a fault line; the box is two wider

// Changed: a printer that does not accept data no longer ends the program. The print stops; a
// parent reads the lines, presses a key and the child has the picture back. Changed: keys typed
// before the box appeared do not close it. Changed: a tap closes it as a key does. Added (young,
// keyboard-play, scan): so does a click.
void ShowPrinterFault(const std::vector<std::string>& message) {
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  std::vector<std::string> lines;
  for (const std::string& part : message)
    for (const std::string& line : textLines(part, FaultWidth)) lines.push_back(line);
  lines.resize(std::min<size_t>(lines.size(), AreaBottomRow - AreaTopRow - 1));  // the last line and a gap below
  int row = FirstRow(9, int(lines.size()) + 2);
  for (const std::string& line : lines) printAt(row++, AreaLeftColumn, paddedText(1, line, FaultWidth + 2));
  printAt(row + 1, AreaLeftColumn, paddedText(1, translated("Press a key to go back"), FaultWidth + 2));
  const bool clicksToo = options().clickAnswers();
  while (!readKey().empty() || answerTaken(clicksToo)) {
  }
  while (readKey().empty() && !answerTaken(clicksToo)) {
  }
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
}

constexpr double Hour = 3600;  // the span prints-per-hour counts over

// Changed: a grown-up may let only so many prints through in any hour. With prints-per-hour, the
// lines saying that printing rests and when it is back, once that many prints have started in
// the last hour; none while a print may start.
std::vector<std::string> PrintingRests() {
  const PrintStarts prints = printsStartedWithin(Hour);
  const int limit = options().printsPerHour;
  if (limit == 0 || int(prints.started.size()) < limit) return {};
  const double back = prints.started[prints.started.size() - size_t(limit)] + Hour;  // one fewer in the hour then
  const std::string limitLine = translatedPlural(
      // TRANSLATORS: %s is the number of prints a grown-up lets through in an hour, 1 to 1000.
      "Printing is resting: %s print an hour.", "Printing is resting: %s prints an hour.", limit,
      {std::to_string(limit)});
  // TRANSLATORS: %s is a time of day, 14:05.
  return {limitLine, translated("It is back at %s.", {clockTimeIn(back - prints.now)})};
}

constexpr double DeliveredSeconds = 2;  // the line of a print that reached its printer stays so long

// Changed: a print that reached its printer says so in a line over the picture, gone after two
// seconds, at a key, or at a click, which is left for the main loop: a print asked for meanwhile
// opens its menu at once, and the key that chooses its printer reaches the menu.
void ShowPrintDelivered(const std::string& line) {
  int row = 11;
  for (const std::string& part : textLines(line, FaultWidth)) {
    if (row > AreaBottomRow) break;  // Changed: a translation too long for the area is cut to it
    printAt(row++, AreaLeftColumn, paddedText(1, part, FaultWidth + 2));
  }
  const double start = secondsSinceMidnight();
  for (;;) {
    if (!readKey().empty() || clickWaiting()) break;
    if (secondsBetween(start, secondsSinceMidnight()) >= DeliveredSeconds) break;
  }
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
}

}  // namespace

void PrintPicture() {
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.AreaSave);
  if (const std::vector<std::string> resting = PrintingRests(); !resting.empty()) return ShowPrinterFault(resting);
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  ShowPrintMenu();
  // Kept: the menu ignores a click; the driver counts it for the main loop.
  // Changed: a tap chooses the printer whose line it is on, and elsewhere goes back as another key
  // does. Added (young, keyboard-play, scan): so does a click.
  State.PrinterMenuShown = 1;
  const std::string key = MenuAnswer();
  State.PrinterMenuShown = 0;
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

std::vector<Zone> PrinterMenuLines() {
  if (State.PrinterMenuShown == 0) return {};
  const MenuLayout menu = PrintMenuLayout();
  const int left = (menu.column - 1) * CellWidth, right = left + menu.width * CellWidth - 1;
  std::vector<Zone> lines;
  for (const int row : {PrinterRow(menu, '1'), PrinterRow(menu, '2'), menu.firstRow + int(menu.lines.size()) - 1})
    if (row > 0) lines.push_back({left, (row - 1) * CellHeight, right, row * CellHeight - 1});
  return lines;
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
