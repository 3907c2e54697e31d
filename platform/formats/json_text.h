// SPDX-License-Identifier: GPL-3.0-or-later
// JSON text for the files the page reads (the voices' index, the settings window's rows).
#pragma once

#include <string>

// The text as a JSON string; the texts are UTF-8 already, so only quotes and backslashes change.
inline std::string jsonQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
