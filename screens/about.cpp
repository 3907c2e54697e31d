// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the credits over the picture area, the author's name in light red and a thick
// blue band around the text block.
#include <algorithm>

#include "platform/services.h"
#include "screens/screens.h"
#include "state/program_state.h"

namespace {

constexpr int BlockColumn = 17, BlockWidth = 27;  // the text block inside the band
constexpr int CreditWidth = 25;                   // the block's cells clear of the band
constexpr int LastNameRow = 14;                   // the lowest row of the block inside the band
constexpr int StripColumn = 10, StripWidth = 39;  // the lines below it, in English

// One seed on each connected stroke of the name as the screen font draws it (row 7, columns 25-34).
constexpr int NameSeeds[11][2] = {{270, 93}, {261, 93}, {233, 91}, {243, 90}, {254, 94}, {195, 91},
                                  {214, 92}, {201, 91}, {227, 89}, {211, 93}, {266, 93}};

// Changed: a translation longer than its place is cut to it; one too long for the screen ended
// the program.
std::vector<std::string> LinesCut(const std::string& text, int cells, int most) {
  std::vector<std::string> lines = textLines(text, cells);
  if (lines.size() > size_t(most)) lines.resize(size_t(most));
  return lines;
}

// The text centred in a strip of `width` cells at `column`, on as many rows from `row` as it
// needs, up to `lastRow`; a line too wide for the strip widens it about its middle, as far as
// `widest` cells.
void Centred(int row, int lastRow, int column, int width, int widest, const std::string& text) {
  const int middle = 2 * column + width;  // twice the strip's middle column, plus one
  for (const std::string& line : LinesCut(text, widest - 2, lastRow + 1 - row)) {
    const int cells = std::max(width, std::min(widest, textCells(line) + 4));
    printAt(row++, (middle - cells) / 2, paddedText((cells - textCells(line)) / 2, line, cells));
  }
}

}  // namespace

void ShowAbout() {
  mouseHide();
  saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.AreaSave);
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  printAt(5, BlockColumn, paddedText(9, "Zinnaby", BlockWidth));
  // TRANSLATORS: above the author's name in the about box; at most 25 characters a line.
  const std::string writtenBy = translated("Version 3.0 is written by");
  const std::vector<std::string> credit = LinesCut(writtenBy, CreditWidth, LastNameRow - 6);
  int row = 6;
  for (const std::string& line : credit)
    printAt(row++, BlockColumn, paddedText((BlockWidth - textCells(line)) / 2, line, BlockWidth));
  const int nameRow = row;
  printAt(row++, BlockColumn, paddedText(8, "Ivo Pardle", BlockWidth));
  for (; row <= LastNameRow; ++row) printAt(row, BlockColumn, std::string(BlockWidth, ' '));
  // TRANSLATORS: the about box's last two lines, each at most 47 characters.
  Centred(18, 20, StripColumn, StripWidth, AreaColumns, translated("Join the dots, then colour them in!"));
  Centred(21, AreaBottomRow, StripColumn, StripWidth, AreaColumns, translated("Press any Key or Click Mouse Button"));
  for (const auto& seed : NameSeeds) floodFill(seed[0], seed[1] + 14 * (nameRow - 7), 12, 0);
  drawBox(124, 52, 347, 199, 9);
  drawBox(128, 56, 343, 195, 9);
  floodFill(125, 53, 9, 9);
  mouseShow();
  WaitClickOrKey();
  mouseHide();
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
  mouseShow();
}
