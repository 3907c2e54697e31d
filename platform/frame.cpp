// The letterbox geometry and the frame a window presents: the visible page through the current
// palette with the program's arrow over it, never drawn into a page.
#include "platform/frame.h"

#include <algorithm>

Letterbox fitLetterbox(int windowWidth, int windowHeight) {
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  // The screen's 640 x 350 pixels fill a 4:3 monitor: each pixel is taller than wide.
  int width = windowWidth, height = windowWidth * 3 / 4;
  if (height > windowHeight) {
    height = windowHeight;
    width = windowHeight * 4 / 3;
  }
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void windowToScreen(const Letterbox& box, int windowX, int windowY, int& screenX, int& screenY) {
  // The screen pixel under the window pixel's centre.
  const int64_t dx = (2 * int64_t(windowX - box.x) + 1) * ScreenWidth;
  const int64_t dy = (2 * int64_t(windowY - box.y) + 1) * ScreenHeight;
  screenX = int(std::clamp<int64_t>(dx / (2 * std::max(box.width, 1)), 0, ScreenWidth - 1));
  screenY = int(std::clamp<int64_t>(dy / (2 * std::max(box.height, 1)), 0, ScreenHeight - 1));
}

void sharpScale(const Letterbox& box, int& timesX, int& timesY) {
  timesX = std::max(1, (box.width + ScreenWidth - 1) / ScreenWidth);
  timesY = std::max(1, (box.height + ScreenHeight - 1) / ScreenHeight);
}

const char* const ArrowShape[ArrowHeight] = {
    "B..........", "BB.........", "BWB........", "BWWB.......", "BWWWB......", "BWWWWB.....",
    "BWWWWWB....", "BWWWWWWB...", "BWWWWWWWB..", "BWWWWWWWWB.", "BWWWWWBBBBB", "BWWBWWB....",
    "BWB.BWWB...", "BB..BWWB...", "B....BWWB..", ".....BBBB..",
};

void composeFrame(const Display& d, bool pointerShown, int pointerX, int pointerY, std::vector<uint32_t>& frame) {
  frame.resize(size_t(ScreenWidth) * ScreenHeight);
  uint32_t rgb[16];
  for (int c = 0; c < 16; ++c) rgb[c] = 0xFF000000u | registerToRgb(d.paletteRegisters[c]);
  const auto& page = d.pages[d.visiblePage & 1];
  for (size_t i = 0; i < page.size(); ++i) frame[i] = rgb[page[i] & 15];
  if (!pointerShown) return;
  for (int row = 0; row < ArrowHeight; ++row)
    for (int column = 0; column < ArrowWidth; ++column) {
      const char p = ArrowShape[row][column];
      const int x = pointerX + column, y = pointerY + row;
      if (p == '.' || !onScreen(x, y)) continue;
      frame[size_t(y) * ScreenWidth + x] = p == 'B' ? 0xFF000000u : 0xFFFFFFFFu;
    }
}

bool ShownFrame::differs(const Display& d, const MouseDriver& mouse) const {
  const bool shown = mouse.level == 0;
  return d.visibleChanges != changes || d.visiblePage != page || d.paletteRegisters != palette || shown != pointer ||
         (shown && (mouse.x != x || mouse.y != y));
}

void ShownFrame::take(const Display& d, const MouseDriver& mouse) {
  *this = {d.visibleChanges, d.visiblePage, d.paletteRegisters, mouse.level == 0, mouse.x, mouse.y};
}
