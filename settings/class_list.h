// SPDX-License-Identifier: GPL-3.0-or-later
// A class's names, as `children = Ana, Ben, Chloé` gives them: each name also names the folder
// of that child's pictures, so a name that cannot be a folder's is left out, as are a second
// name equal to one before it and every name after the thirtieth; each is one line to tell.
#pragma once

#include <string>
#include <vector>

constexpr size_t MostChildren = 30;
constexpr int LongestName = 22;  // characters: what a name button holds at the font's own size

struct ClassList {
  std::vector<std::string> names;
  std::vector<std::string> problems;  // one line each, for standard error
};

ClassList readClass(const std::string& text);
