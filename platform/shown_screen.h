// The screen as the child sees it at one moment: the visible page's colour numbers and the
// colours the palette shows them in. Printed pages and gallery pictures are made from it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

struct ShownScreen {
  Display::Page pixels{};              // colour numbers 0-15, row by row
  std::array<uint32_t, 16> palette{};  // 0xRRGGBB of each colour number

  int at(int x, int y) const { return pixels[y * ScreenWidth + x]; }
  uint32_t rgb(int x, int y) const { return palette[at(x, y)]; }
};

// The visible page and the palette as they are now.
inline ShownScreen shownScreen() {
  ShownScreen screen;
  screen.pixels = display.pages[display.visiblePage];
  for (int c = 0; c < 16; ++c) screen.palette[c] = colourRgb(c);
  return screen;
}
