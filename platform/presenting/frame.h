// SPDX-License-Identifier: GPL-3.0-or-later
// What a window shows, worked out apart from any window library: the 4:3 letterbox the screen
// is scaled into, window positions mapped back to screen pixels, the frame and its scaling.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display.h"
#include "platform/mouse_machine.h"

namespace platform {

// A rectangle of window (or output) pixels.
struct Letterbox {
  int x, y, width, height;
};

// The largest 4:3 rectangle centred in a window of this size; the rest are black bars.
Letterbox fitLetterbox(int windowWidth, int windowHeight);

// The screen pixel under a window position; positions in the bars go to the nearest edge.
void windowToScreen(const Letterbox& box, int windowX, int windowY, int& screenX, int& screenY);

// Pointer shape: 'B' black edge, 'W' white body, '.' see-through; the hot spot is its top left.
constexpr int ArrowWidth = 11;
constexpr int ArrowHeight = 16;
extern const char* const ArrowShape[ArrowHeight];

// Screen row y of the visible page through the palette as 0xAARRGGBB, 640 pixels, with the part
// of the arrow at (x, y) on it when shown (scaled 2 or 3 times: that many times as large, with a
// white edge).
void composeRow(const Display& display, bool pointerShown, int pointerX, int pointerY, int y, uint32_t* row,
                int pointerScale = 1);
// The whole frame, row by row.
void composeFrame(const Display& display, bool pointerShown, int pointerX, int pointerY, std::vector<uint32_t>& frame,
                  int pointerScale = 1);

// Writes screen row y (0-349) of a frame, 640 pixels 0xAARRGGBB.
using ScreenRows = std::function<void(int y, uint32_t* row)>;
// Scales a frame, taken a row at a time, into the letterbox of a window of width x height pixels
// (0xAARRGGBB, `pitch` pixels a row), with black bars: a window's pixels are made straight from
// the page, with no frame in between. Every screen pixel covers the same share of the window,
// and a window pixel on the border of two screen pixels mixes them by their shares: sharp,
// evenly sized pixels at any ratio.
void scaleFrame(const ScreenRows& screenRow, int width, int height, uint32_t* window, int pitch);

// What a window shows now, so that it presents again only after a change.
struct ShownFrame {
  uint64_t changes = ~uint64_t(0);
  int page = -1;
  std::array<uint8_t, 16> palette{};
  bool pointer = false;
  int x = -1, y = -1;

  // Page, palette or pointer differ from what is shown.
  bool differs(const Display& display, const MouseDriver& mouse) const;
  // Records the frame about to be shown.
  void take(const Display& display, const MouseDriver& mouse);
};

}  // namespace platform
