// Reading pages directly, for checks that must not pass through the services.
#pragma once

#include <cstdint>

#include "platform/display.h"

inline uint8_t pixel(int x, int y, int page = -1) {
  return display.pages[page < 0 ? display.activePage : page][y * ScreenWidth + x];
}

// Counts the pixels of colour c in the rectangle, edges included.
inline int countColour(int c, int x1, int y1, int x2, int y2, int page = -1) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += pixel(x, y, page) == c;
  return n;
}
