// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the encoding of every text the program shows and of its translations: code points
// from bytes and back.
#pragma once

#include <string>

namespace utf8 {

constexpr char32_t Invalid = 0xFFFD;  // stands for a byte that begins no valid sequence

// The code points of the text, one Invalid for each byte that is not part of a valid sequence.
std::u32string decode(const std::string& text);
// The bytes of the code points.
std::string encode(const std::u32string& codePoints);

}  // namespace utf8
