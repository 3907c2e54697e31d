// SPDX-License-Identifier: GPL-3.0-or-later
// JSON text for the files the page reads (the voices' index, the settings window's rows).
#pragma once

#include <string>

// The text as a JSON string; the texts are UTF-8 already, so only quotes, backslashes and control
// characters change.
inline std::string jsonQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) {  // a control character, as a name in a zip may hold
      static const char hex[] = "0123456789abcdef";
      out += std::string("\\u00") + hex[(c >> 4) & 15] + hex[c & 15];
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
