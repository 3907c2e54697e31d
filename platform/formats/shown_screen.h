// SPDX-License-Identifier: GPL-3.0-or-later
// The screen as the child sees it at one moment: the visible page's colour numbers and the
// colours the palette shows them in. Printed pages and gallery pictures are made from it.
#pragma once

#include <array>
#include <cstdint>

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 350;

struct ShownScreen {
  std::array<uint8_t, ScreenWidth * ScreenHeight> pixels{};  // colour numbers 0-15, row by row
  std::array<uint32_t, 16> palette{};                        // 0xRRGGBB of each colour number

  int at(int x, int y) const { return pixels[y * ScreenWidth + x]; }
  uint32_t rgb(int x, int y) const { return palette[at(x, y)]; }
};
