// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the font table once from the readable glyph art; every character without art shows a
// placeholder box, so an unexpected character is visible rather than blank.
#include "platform/formats/font.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace font {

extern const char kGlyphArt[];          // ASCII and the frame pieces
extern const char kSmallLetterArt[];    // the small letters with marks, the languages' punctuation
extern const char kCapitalLetterArt[];  // the capitals with marks

namespace {

struct Table {
  std::map<char32_t, Glyph> glyphs;
  std::vector<char32_t> drawn;

  // Each block is "@" and the code point in hex (the character itself may follow as a
  // reminder), then 14 rows of 8 '#' or '.'.
  void read(const char* p) {
    while ((p = std::strchr(p, '@')) != nullptr) {
      char* end = nullptr;
      const long code = std::strtol(p + 1, &end, 16);
      if (end == p + 1 || code < 0 || code > 0x10FFFF) std::abort();  // the art is part of the program
      p = std::strchr(end, '\n');
      if (p == nullptr) std::abort();
      Glyph g{};
      for (int row = 0; row < GlyphHeight; ++row) {
        ++p;
        for (int col = 0; col < 8; ++col, ++p) {
          if (*p != '#' && *p != '.') std::abort();
          if (*p == '#') g[row] |= uint8_t(0x80 >> col);
        }
        if (*p != '\n') std::abort();
      }
      if (!glyphs.emplace(char32_t(code), g).second) std::abort();  // drawn twice
      drawn.push_back(char32_t(code));
    }
  }

  Table() {
    for (const char* art : {kGlyphArt, kSmallLetterArt, kCapitalLetterArt}) read(art);
    std::sort(drawn.begin(), drawn.end());
  }
};

const Table& table() {
  static const Table t;
  return t;
}

const Glyph Placeholder = {0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x5A, 0x5A, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00};

}  // namespace

const Glyph& glyph(char32_t character) {
  const auto found = table().glyphs.find(character);
  return found == table().glyphs.end() ? Placeholder : found->second;
}

bool hasGlyph(char32_t character) { return table().glyphs.count(character) > 0; }

const std::vector<char32_t>& characters() { return table().drawn; }

}  // namespace font
