// SPDX-License-Identifier: GPL-3.0-or-later
// Reads text back from the screen by matching each 8 x 14 cell against the font's glyphs.
#pragma once

#include <string>

#include "platform/display.h"
#include "platform/formats/font.h"
#include "platform/formats/utf8.h"

// The tests drive the machine: its names come without platform::.
using namespace platform;

// The character a cell shows (its glyph in any colour on black), as UTF-8; U+FFFD (NoGlyph)
// when no glyph matches.
inline const std::string NoGlyph = "\uFFFD";

inline std::string CellCharacter(int row, int column, int page = 0) {
  font::Glyph shown{};
  for (int line = 0; line < 14; ++line)
    for (int bit = 0; bit < 8; ++bit) {
      const uint8_t c = display.pages[page][(14 * (row - 1) + line) * ScreenWidth + 8 * (column - 1) + bit];
      if (c != 0) shown[line] |= uint8_t(0x80 >> bit);
    }
  for (char32_t character : font::characters())
    if (font::glyph(character) == shown) return utf8::encode(std::u32string(1, character));
  return NoGlyph;
}

inline std::string CellText(int row, int column, int length, int page = 0) {
  std::string text;
  for (int i = 0; i < length; ++i) text += CellCharacter(row, column + i, page);
  return text;
}

// The text as CellText reads it back: each character as the first one the font draws alike
// (Cyrillic А as Latin A, ʼ as ’).
inline std::string AsShown(const std::string& text) {
  std::u32string shown;
  for (char32_t c : utf8::decode(text)) {
    char32_t alike = c;
    if (font::hasGlyph(c))
      for (char32_t d : font::characters())
        if (font::glyph(d) == font::glyph(c)) {
          alike = d;
          break;
        }
    shown += alike;
  }
  return utf8::encode(shown);
}
