// SPDX-License-Identifier: GPL-3.0-or-later
// A text cut into its parts, its lines or its words, without a string stream: the first stream
// sets up the C++ locale, a cost the browser's first frame would wait for.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// The parts of the text between separators, empty ones left out.
inline std::vector<std::string> partsOf(const std::string& text, char separator) {
  std::vector<std::string> parts;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The lines of the text as a file holds them, empty ones too, so that each keeps its number; a
// last line needs no line end.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
