// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the font table once from the readable glyph art and the letters composed of a base and
// a mark; every character without either shows a placeholder box, so an unexpected character is
// visible rather than blank.
#include "platform/formats/font.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/formats/text_parts.h"
#include "platform/formats/utf8.h"

namespace font {

extern const char kGlyphArt[];             // ASCII and the frame pieces
extern const char kSmallLetterArt[];       // the small letters drawn whole, the languages' punctuation
extern const char kSmallLetterMarks[];     // the small letters composed of a base and a mark
extern const char kCapitalLetterArt[];     // the capitals drawn whole
extern const char kCapitalLetterMarks[];   // the capitals composed of a base and a mark
extern const char kCyrillicArt[];          // the Cyrillic letters drawn whole
extern const char kCyrillicSameAsLatin[];  // the Cyrillic letters drawn as Latin ones are
extern const char kMarkOverSmallArt[];     // the marks above a small letter
extern const char kMarkOverCapitalArt[];   // the marks above a capital, which is drawn a row shorter
extern const char kMarkBelowArt[];         // the marks below either

namespace {

using Glyphs = std::map<char32_t, Glyph>;

// Each block is "@" and the code point in hex (the character itself may follow as a reminder),
// then 14 rows of 8 '#' or '.'.
void readArt(const char* p, Glyphs& into) {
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
    if (!into.emplace(char32_t(code), g).second) std::abort();  // drawn twice
  }
}

Glyphs art(const char* text) {
  Glyphs glyphs;
  readArt(text, glyphs);
  return glyphs;
}

// A capital under a mark: a row shorter, its lowest row that repeats the row above it left out
// and everything above that moved a row down.
Glyph shortened(const Glyph& capital) {
  for (int row = GlyphHeight - 1; row > 0; --row)
    if (capital[row] != 0 && capital[row] == capital[row - 1]) {
      Glyph g{};
      std::copy(capital.begin(), capital.begin() + row, g.begin() + 1);
      std::copy(capital.begin() + row + 1, capital.end(), g.begin() + row + 1);
      return g;
    }
  std::abort();  // a capital with no row to spare takes a mark only as a drawn glyph
}

Glyph overlaid(Glyph base, const Glyph& mark) {
  for (int row = 0; row < GlyphHeight; ++row) base[row] |= mark[row];
  return base;
}

struct Table {
  Glyphs glyphs;
  std::vector<char32_t> drawn;
  const Glyphs overSmall = art(kMarkOverSmallArt), overCapital = art(kMarkOverCapitalArt), below = art(kMarkBelowArt);

  const Glyph& known(const Glyphs& in, char32_t c) const {
    const auto found = in.find(c);
    if (found == in.end()) std::abort();  // a base or a mark the art does not have
    return found->second;
  }

  // Each line: the letter, its base (drawn, or on an earlier line), and its mark; a line
  // without a mark gives the letter the base's glyph.
  void compose(const char* lines, bool capitals) {
    for (const std::string& line : partsOf(lines, '\n')) {
      std::u32string fields;
      for (char32_t c : utf8::decode(line))
        if (c != U' ') fields += c;
      if (fields.empty()) continue;
      if (fields.size() < 2 || fields.size() > 3) std::abort();
      const Glyph& base = known(glyphs, fields[1]);
      Glyph g = base;
      if (fields.size() == 3 && below.count(fields[2]))
        g = overlaid(base, below.at(fields[2]));
      else if (fields.size() == 3)
        g = capitals ? overlaid(shortened(base), known(overCapital, fields[2]))
                     : overlaid(base, known(overSmall, fields[2]));
      if (!glyphs.emplace(fields[0], g).second) std::abort();  // drawn or composed twice
    }
  }

  Table() {
    for (const char* text : {kGlyphArt, kSmallLetterArt, kCapitalLetterArt, kCyrillicArt}) readArt(text, glyphs);
    compose(kCyrillicSameAsLatin, false);
    compose(kSmallLetterMarks, false);
    compose(kCapitalLetterMarks, true);
    for (const auto& [character, glyph] : glyphs) drawn.push_back(character);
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
