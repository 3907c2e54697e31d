// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 14 screen font, by Unicode code point: 14 rows a glyph, the top bit the leftmost pixel.
// It draws ASCII, the frame pieces of the help box, and the letters of the program's languages.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace font {

constexpr int GlyphHeight = 14;
using Glyph = std::array<uint8_t, GlyphHeight>;

// The glyph of a character; characters the font does not draw give the placeholder glyph.
const Glyph& glyph(char32_t character);
// Whether the font draws this character itself.
bool hasGlyph(char32_t character);
// Every character the font draws, in code point order.
const std::vector<char32_t>& characters();

}  // namespace font
