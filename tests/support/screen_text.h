// Reads text back from the screen by matching each 8 x 14 cell against the font's glyphs.
#pragma once

#include <string>

#include "platform/display.h"
#include "platform/formats/font.h"

// The character a cell shows (its glyph in any colour on black), or '?' when no glyph matches.
inline char CellCharacter(int row, int column, int page = 0) {
  font::Glyph shown{};
  for (int line = 0; line < 14; ++line)
    for (int bit = 0; bit < 8; ++bit) {
      const uint8_t c = display.pages[page][(14 * (row - 1) + line) * ScreenWidth + 8 * (column - 1) + bit];
      if (c != 0) shown[line] |= uint8_t(0x80 >> bit);
    }
  for (int code = 0; code < 256; ++code)
    if (font::hasGlyph(uint8_t(code)) && font::glyph(uint8_t(code)) == shown) return char(code);
  return '?';
}

inline std::string CellText(int row, int column, int length, int page = 0) {
  std::string text;
  for (int i = 0; i < length; ++i) text += CellCharacter(row, column + i, page);
  return text;
}
