// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decoding that never fails: overlong forms, surrogates and stray bytes each become one
// Invalid, so a broken text still takes one cell per byte and shows where it broke.
#include "platform/formats/utf8.h"

namespace utf8 {

namespace {

// The length of the sequence a lead byte begins and the bits it carries; 0 for no lead byte.
int sequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if (lead >= 0xC2 && lead <= 0xDF) return bits = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead <= 0xEF) return bits = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead <= 0xF4) return bits = lead & 0x07, 4;
  return 0;
}

}  // namespace

std::u32string decode(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const int length = sequenceLength(static_cast<unsigned char>(text[i]), c);
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && c >= lowest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    out.push_back(valid ? c : Invalid);
    i += valid ? length : 1;
  }
  return out;
}

std::string encode(const std::u32string& codePoints) {
  std::string out;
  for (char32_t c : codePoints) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace utf8
