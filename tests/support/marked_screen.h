// SPDX-License-Identifier: GPL-3.0-or-later
// A screen whose every pixel says where it is, for tests of what is made from the screen.
#pragma once

#include "platform/formats/shown_screen.h"

// Colour numbers from x and y, a palette of 16 distinct colours.
inline ShownScreen MarkedScreen() {
  ShownScreen screen;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) screen.pixels[y * ScreenWidth + x] = uint8_t((x * 3 + y * 5) % 16);
  for (int c = 0; c < 16; ++c) screen.palette[c] = 0x101010u * c + 0x000301u * c;
  return screen;
}
