// The 8 x 14 screen font, code page 437 order: 14 rows a glyph, the top bit the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace font {

constexpr int GlyphHeight = 14;
using Glyph = std::array<uint8_t, GlyphHeight>;

// The glyph of a character code; codes the font does not draw give the placeholder glyph.
const Glyph& glyph(uint8_t code);
// Whether the font draws this code itself.
bool hasGlyph(uint8_t code);

}  // namespace font
