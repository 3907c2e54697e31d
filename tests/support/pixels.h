// SPDX-License-Identifier: GPL-3.0-or-later
// Reading pages directly, for checks that must not pass through the services.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "state/panel_layout.h"

// The tests drive the machine: its names come without platform::.
using namespace platform;

inline uint8_t pixel(int x, int y, int page = -1) {
  return display.pages[page < 0 ? display.activePage : page][y * ScreenWidth + x];
}

// The picture area's pixels, row by row.
inline std::vector<uint8_t> areaPixels(int page = 0) {
  std::vector<uint8_t> pixels;
  for (int y = AreaTop; y <= AreaBottom; ++y)
    for (int x = AreaLeft; x <= AreaRight; ++x) pixels.push_back(pixel(x, y, page));
  return pixels;
}

// Counts the pixels of colour c in the rectangle, edges included.
inline int countColour(int c, int x1, int y1, int x2, int y2, int page = -1) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += pixel(x, y, page) == c;
  return n;
}
