// SPDX-License-Identifier: GPL-3.0-or-later
// A text cut into its parts, its lines or its words, without a string stream: the first stream
// sets up the C++ locale, a cost the browser's first frame would wait for.
#pragma once

#include <algorithm>
#include <cctype>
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

// The lines of the text as std::getline reads them: empty ones kept, so that a line's number is
// its place, and no empty line after the last line's end.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The words of the text, between spaces, tabs and line ends of any kind.
inline std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  for (size_t at = 0; at < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}
