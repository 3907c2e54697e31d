// Builds the font table once from the readable glyph art; every code without art shows a
// placeholder box, so an unexpected character is visible rather than blank.
#include "platform/formats/font.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace font {

extern const char kGlyphArt[];

namespace {

struct Table {
  std::array<Glyph, 256> glyphs{};
  std::array<bool, 256> drawn{};

  Table() {
    const Glyph placeholder = {0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x5A, 0x5A, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00};
    glyphs.fill(placeholder);
    const char* p = kGlyphArt;
    while ((p = std::strchr(p, '@')) != nullptr) {
      char* end = nullptr;
      const long code = std::strtol(p + 1, &end, 10);
      p = std::strchr(end, '\n');
      if (p == nullptr || code < 0 || code > 255) std::abort();  // the art is part of the program
      Glyph g{};
      for (int row = 0; row < GlyphHeight; ++row) {
        ++p;
        for (int col = 0; col < 8; ++col, ++p) {
          if (*p != '#' && *p != '.') std::abort();
          if (*p == '#') g[row] |= uint8_t(0x80 >> col);
        }
        if (*p != '\n') std::abort();
      }
      glyphs[code] = g;
      drawn[code] = true;
    }
  }
};

const Table& table() {
  static const Table t;
  return t;
}

}  // namespace

const Glyph& glyph(uint8_t code) { return table().glyphs[code]; }
bool hasGlyph(uint8_t code) { return table().drawn[code]; }

}  // namespace font
