// Text output on the active page: one character per 8 x 14 cell, glyph in colour 15 on colour 0,
// the cursor moving along the 80 x 25 grid.
#include <cmath>
#include <cstdio>

#include "platform/display.h"
#include "platform/formats/font.h"
#include "platform/machine.h"

namespace {

constexpr int Columns = 80, Rows = 25;

void moveCursor(const char* operation, double row, double column) {
  const int r = roundHalfEven(row), c = roundHalfEven(column);
  if (r < 1 || r > Rows || c < 1 || c > Columns) callingError(operation, "row or column is off the text grid");
  display.cursorRow = r;
  display.cursorColumn = c;
}

void drawCell(int row, int column, uint8_t code) {
  const font::Glyph& g = font::glyph(code);
  const int x = 8 * (column - 1), y = 14 * (row - 1);
  for (int line = 0; line < font::GlyphHeight; ++line) {
    uint8_t* pixels = display.activeRow(y + line) + x;
    for (int bit = 0; bit < 8; ++bit) pixels[bit] = (g[line] & (0x80 >> bit)) ? 15 : 0;
  }
}

void writeText(const std::string& text) {
  for (unsigned char code : text) {
    drawCell(display.cursorRow, display.cursorColumn, code);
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
