// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's dots file: one dot a line, "x y" in the picture's own pixels, in joining order;
// "#" starts a comment, blank lines are skipped.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct PicturePoint {
  int x, y;
};

constexpr int FewestDots = 2, MostDots = 50;

// The dots of the text, or nothing with `fault` saying what is wrong (and on which line).
std::optional<std::vector<PicturePoint>> readDots(const std::string& text, std::string* fault);

// The text of a dots file for these dots, as the maker writes it.
std::string writeDots(const std::vector<PicturePoint>& dots, const std::string& heading);
