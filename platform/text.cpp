// SPDX-License-Identifier: GPL-3.0-or-later
// Text output on the active page: one character per 8 x 14 cell, glyph in colour 15 on colour 0,
// the cursor moving along the 80 x 25 grid. Texts are UTF-8, so a translation's letters reach
// the cells as the characters they are; the layout helpers count cells, not bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/display.h"
#include "platform/formats/font.h"
#include "platform/formats/utf8.h"
#include "platform/machine.h"

using namespace platform;

namespace {

constexpr int Columns = 80, Rows = 25;

void moveCursor(const char* operation, double row, double column) {
  const int r = roundHalfEven(row), c = roundHalfEven(column);
  if (r < 1 || r > Rows || c < 1 || c > Columns) callingError(operation, "row or column is off the text grid");
  display.cursorRow = r;
  display.cursorColumn = c;
}

void drawCell(int row, int column, char32_t character, uint8_t ink, uint8_t paper) {
  const font::Glyph& g = font::glyph(character);
  const int x = 8 * (column - 1), y = 14 * (row - 1);
  for (int line = 0; line < font::GlyphHeight; ++line) {
    uint8_t* pixels = display.activeRow(y + line) + x;
    for (int bit = 0; bit < 8; ++bit) pixels[bit] = (g[line] & (0x80 >> bit)) ? ink : paper;
  }
}

void writeText(const std::string& text, uint8_t ink = 15, uint8_t paper = 0) {
  for (char32_t character : utf8::decode(text)) {
    drawCell(display.cursorRow, display.cursorColumn, character, ink, paper);
    if (++display.cursorColumn > Columns) {
      display.cursorColumn = 1;
      if (display.cursorRow < Rows) ++display.cursorRow;
    }
  }
  // Line end; the grid has no row below the last, so the cursor stays on it there.
  if (display.cursorColumn != 1 || text.empty()) {
    display.cursorColumn = 1;
    if (display.cursorRow < Rows) ++display.cursorRow;
  }
  display.touched();
  noteWork();
}

}  // namespace

void printAt(double row, double column, const std::string& text) {
  screenStep();
  moveCursor("printAt", row, column);
  writeText(text);
}

void printInColours(int row, int column, const std::string& text, int ink, int paper) {
  screenStep();
  moveCursor("printInColours", row, column);
  if (ink < 0 || ink > 15 || paper < 0 || paper > 15) callingError("printInColours", "a colour is not 0-15");
  writeText(text, uint8_t(ink), uint8_t(paper));
}

void printNumber(double row, double column, double value) {
  screenStep();
  moveCursor("printNumber", row, column);
  char digits[32];
  const double magnitude = std::fabs(value);
  if (magnitude == std::floor(magnitude) && magnitude < 1e15)
    std::snprintf(digits, sizeof digits, "%.0f", magnitude);
  else
    std::snprintf(digits, sizeof digits, "%g", magnitude);
  writeText(std::string(value < 0 ? "-" : " ") + digits + " ");
}

int textCells(const std::string& text) { return int(utf8::decode(text).size()); }

namespace {

// The lit pixels of the text's glyphs, from the top left of its first cell.
std::vector<ScreenPoint> litPixels(const std::string& text) {
  std::vector<ScreenPoint> lit;
  int cell = 0;
  for (char32_t character : utf8::decode(text)) {
    const font::Glyph& g = font::glyph(character);
    for (int line = 0; line < font::GlyphHeight; ++line)
      for (int bit = 0; bit < 8; ++bit)
        if (g[line] & (0x80 >> bit)) lit.push_back({8 * cell + bit, line});
    ++cell;
  }
  return lit;
}

}  // namespace

void drawText(int x, int y, const std::string& text, int colour) {
  screenStep();
  const auto c = uint8_t(checkedColour("drawText", colour));
  for (const ScreenPoint& p : litPixels(text))
    if (onScreen(x + p.x, y + p.y)) display.activeRow(y + p.y)[x + p.x] = c;
  display.touched();
  noteWork();
}

TextInk textInk(const std::string& text) {
  TextInk ink{0, 0, -1, -1};
  const std::vector<ScreenPoint> lit = litPixels(text);
  for (size_t k = 0; k < lit.size(); ++k) {
    const ScreenPoint& p = lit[k];
    ink = k == 0 ? TextInk{p.x, p.y, p.x, p.y}
                 : TextInk{std::min(ink.left, p.x), std::min(ink.top, p.y), std::max(ink.right, p.x),
                           std::max(ink.bottom, p.y)};
  }
  return ink;
}

std::string paddedText(int leadingBlanks, const std::string& text, int cells) {
  std::u32string line = std::u32string(size_t(std::max(leadingBlanks, 0)), U' ') + utf8::decode(text);
  line.resize(size_t(std::max(cells, 0)), U' ');
  return utf8::encode(line);
}

std::vector<std::string> textLines(const std::string& text, int cells) {
  std::vector<std::string> lines;
  const std::u32string all = utf8::decode(text);
  const size_t width = size_t(std::max(cells, 1));
  for (size_t start = 0; start <= all.size();) {
    const size_t end = std::min(all.find(U'\n', start), all.size());
    std::u32string rest = all.substr(start, end - start);
    const size_t indent = std::min(rest.find_first_not_of(U' '), width - 1);
    while (rest.size() > width) {
      size_t cut = rest.find_last_of(U" /", width - 1);
      cut = cut == std::u32string::npos || cut <= indent ? width : cut + 1;
      lines.push_back(utf8::encode(rest.substr(0, cut)));
      rest = std::u32string(indent, U' ') + rest.substr(cut);
    }
    lines.push_back(utf8::encode(rest));
    start = end + 1;
  }
  return lines;
}
