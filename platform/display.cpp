// SPDX-License-Identifier: GPL-3.0-or-later
// The display adapter's memory: both pages, the palette registers and the text cursor, the
// standard palette and what each register value looks like.
#include "platform/display.h"

#include "platform/machine.h"
#include "platform/rings_machine.h"

namespace platform {

Display display;

const std::array<uint8_t, 16> StandardPalette = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                                 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

uint32_t registerToRgb(uint8_t value) {
  auto level = [value](int twoThirdsBit, int oneThirdBit) {
    return ((value >> twoThirdsBit) & 1) * 0xAA + ((value >> oneThirdBit) & 1) * 0x55;
  };
  return (level(2, 5) << 16) | (level(1, 4) << 8) | level(0, 3);
}

void resetDisplay() {
  for (auto& page : display.pages) page.fill(0);
  display.activePage = 0;
  display.visiblePage = 0;
  display.paletteRegisters = StandardPalette;
  display.cursorRow = 1;
  display.cursorColumn = 1;
  display.graphicsMode = false;
  ++display.visibleChanges;
  forgetRings();
}

void screenStep() {
  stepBoundary();
  liftRings();
}

PcxPalette standardPcxPalette() {
  PcxPalette palette{};
  for (int c = 0; c < 16; ++c) {
    const uint32_t rgb = registerToRgb(StandardPalette[c]);
    palette[3 * c] = uint8_t(rgb >> 16);
    palette[3 * c + 1] = uint8_t(rgb >> 8);
    palette[3 * c + 2] = uint8_t(rgb);
  }
  return palette;
}

ShownScreen shownScreen() {
  liftRings();  // a print or the gallery takes the page without them
  ShownScreen screen;
  screen.pixels = display.pages[display.visiblePage];
  for (int c = 0; c < 16; ++c) screen.palette[c] = colourRgb(c);
  return screen;
}

}  // namespace platform
