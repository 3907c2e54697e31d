// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in dot lists of the 26 letters: x, y of dot 1, dot 2, ... in joining order.
// (x, y) is the top-left corner of a dot's 9 x 9 hit square, in screen pixels.
#pragma once

#include <cstdint>
#include <vector>

// The list of letter n (1 = A ... 26 = Z) as x, y pairs.
const std::vector<int16_t>& DotList(int n);
