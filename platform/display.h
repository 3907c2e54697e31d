// SPDX-License-Identifier: GPL-3.0-or-later
// The display adapter's memory as the platform keeps it: two pages of colour numbers, the
// palette registers and the text cursor. Backends read it to present the visible page.
#pragma once

#include <array>
#include <cstdint>

#include "platform/formats/pcx.h"
#include "platform/formats/shown_screen.h"
#include "platform/screen.h"

namespace platform {

struct Display {
  using Page = std::array<uint8_t, ScreenWidth * ScreenHeight>;
  std::array<Page, 2> pages{};
  int activePage = 0;
  int visiblePage = 0;
  std::array<uint8_t, 16> paletteRegisters{};  // 6-bit register values: rgbRGB
  int cursorRow = 1;
  int cursorColumn = 1;
  bool graphicsMode = false;
  uint64_t visibleChanges = 0;  // grows whenever what the visible page shows changes

  uint8_t* activeRow(int y) { return pages[activePage].data() + y * ScreenWidth; }
  void touched() {
    if (activePage == visiblePage) ++visibleChanges;
  }
};

extern Display display;

// The standard 16-colour register values (black, blue, ... white).
extern const std::array<uint8_t, 16> StandardPalette;

// 0xRRGGBB of a palette register value: 2/3 bits 0-2 (B, G, R), 1/3 bits 3-5.
uint32_t registerToRgb(uint8_t value);

// 0xRRGGBB that colour number c shows as now.
inline uint32_t colourRgb(int c) { return registerToRgb(display.paletteRegisters[c & 15]); }

// The palette of the standard 16 colours as a picture file holds it (levels 00h, 55h, AAh, FFh).
PcxPalette standardPcxPalette();

// The visible page and the palette as they are now.
ShownScreen shownScreen();

void resetDisplay();

inline bool onScreen(int x, int y) { return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight; }

// Every service that draws on a page or reads one starts here: a step boundary, then the rings
// shown over the visible page lifted (see rings.h).
void screenStep();

// Drawing checks shared by the screen services.
int checkedColour(const char* operation, double colour);

}  // namespace platform
