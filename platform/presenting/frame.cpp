// SPDX-License-Identifier: GPL-3.0-or-later
// The letterbox geometry and the frame a window presents: the visible page through the current
// palette with the program's arrow over it, never drawn into a page.
#include "platform/presenting/frame.h"

#include <algorithm>
#include <cstring>

namespace platform {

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

const char* const ArrowShape[ArrowHeight] = {
    "B..........", "BB.........", "BWB........", "BWWB.......", "BWWWB......", "BWWWWB.....",
    "BWWWWWB....", "BWWWWWWB...", "BWWWWWWWB..", "BWWWWWWWWB.", "BWWWWWBBBBB", "BWWBWWB....",
    "BWB.BWWB...", "BB..BWWB...", "B....BWWB..", ".....BBBB..",
};

namespace {

// Added for pointer-size: the arrow N times as large, each of its pixels a sharp N x N block, and
// a white edge one pixel wide around it that shows on black. The tip stays the hot spot. Only
// the arrow's part on screen row `sy` is drawn, into that row.
void drawBigArrowRow(int size, int pointerX, int pointerY, int sy, uint32_t* row) {
  auto inArrow = [size](int x, int y) {
    return x >= 0 && y >= 0 && x < ArrowWidth * size && y < ArrowHeight * size && ArrowShape[y / size][x / size] != '.';
  };
  auto besideArrow = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (inArrow(x + dx, y + dy)) return true;
    return false;
  };
  const int y = sy - pointerY;
  if (y < -1 || y > ArrowHeight * size) return;
  for (int x = -1; x <= ArrowWidth * size; ++x) {
    const int sx = pointerX + x;
    if (!onScreen(sx, sy)) continue;
    if (inArrow(x, y)) {
      row[sx] = ArrowShape[y / size][x / size] == 'B' ? 0xFF000000u : 0xFFFFFFFFu;
    } else if (besideArrow(x, y)) {
      row[sx] = 0xFFFFFFFFu;
    }
  }
}

}  // namespace

void composeRow(const Display& d, bool pointerShown, int pointerX, int pointerY, int y, uint32_t* row,
                int pointerScale) {
  uint32_t rgb[16];
  for (int c = 0; c < 16; ++c) rgb[c] = 0xFF000000u | registerToRgb(d.paletteRegisters[c]);
  const uint8_t* page = d.pages[d.visiblePage & 1].data() + size_t(y) * ScreenWidth;
  for (int x = 0; x < ScreenWidth; ++x) row[x] = rgb[page[x] & 15];
  if (!pointerShown) return;
  if (pointerScale > 1) return drawBigArrowRow(pointerScale, pointerX, pointerY, y, row);
  const int arrowRow = y - pointerY;
  if (arrowRow < 0 || arrowRow >= ArrowHeight) return;
  for (int column = 0; column < ArrowWidth; ++column) {
    const char p = ArrowShape[arrowRow][column];
    const int x = pointerX + column;
    if (p == '.' || !onScreen(x, y)) continue;
    row[x] = p == 'B' ? 0xFF000000u : 0xFFFFFFFFu;
  }
}

void composeFrame(const Display& d, bool pointerShown, int pointerX, int pointerY, std::vector<uint32_t>& frame,
                  int pointerScale) {
  frame.resize(size_t(ScreenWidth) * ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y)
    composeRow(d, pointerShown, pointerX, pointerY, y, &frame[size_t(y) * ScreenWidth], pointerScale);
}

namespace {

constexpr uint32_t Opaque = 0xFF000000u;
constexpr uint32_t Whole = 256;  // a share in 1/256

// The screen pixel (along one axis) a window pixel starts in, and that pixel's share of it; the
// rest of the window pixel belongs to the next screen pixel.
struct Share {
  int first;
  uint32_t part;
};

std::vector<Share> sharesAlong(int screenSize, int windowSize) {
  std::vector<Share> shares(size_t(std::max(windowSize, 0)));
  for (int i = 0; i < windowSize; ++i) {
    // Positions in 1/windowSize of a screen pixel: the window pixel spans [start, start + screenSize).
    const int64_t start = int64_t(i) * screenSize, border = (start / windowSize + 1) * windowSize;
    const int first = int(start / windowSize);
    shares[i] = start + screenSize <= border ? Share{first, Whole}
                                             : Share{first, uint32_t((border - start) * Whole / screenSize)};
  }
  return shares;
}

uint32_t mix(uint32_t a, uint32_t b, uint32_t part) {
  const uint32_t rest = Whole - part;
  const uint32_t redBlue = (((a & 0xFF00FF) * part + (b & 0xFF00FF) * rest) >> 8) & 0xFF00FF;
  const uint32_t green = (((a & 0x00FF00) * part + (b & 0x00FF00) * rest) >> 8) & 0x00FF00;
  return Opaque | redBlue | green;
}

}  // namespace

void scaleFrame(const ScreenRows& screenRow, int width, int height, uint32_t* window, int pitch) {
  const Letterbox box = fitLetterbox(width, height);
  const std::vector<Share> columns = sharesAlong(ScreenWidth, box.width), rows = sharesAlong(ScreenHeight, box.height);
  // Screen rows scaled across, two at a time: a window row needs at most rows q and q + 1.
  std::vector<uint32_t> scaled[2] = {std::vector<uint32_t>(box.width), std::vector<uint32_t>(box.width)};
  int scaledRow[2] = {-1, -1};
  std::vector<uint32_t> screen(ScreenWidth);  // the screen row being scaled
  // A width of whole multiples of the screen's (1280) mixes no columns: the row is a plain copy
  // of each screen pixel, without a test for each.
  const bool wholeColumns = std::all_of(columns.begin(), columns.end(), [](Share s) { return s.part == Whole; });
  auto across = [&](int q) -> const uint32_t* {
    std::vector<uint32_t>& out = scaled[q & 1];
    if (scaledRow[q & 1] == q) return out.data();
    scaledRow[q & 1] = q;
    screenRow(q, screen.data());
    const uint32_t* in = screen.data();
    if (wholeColumns) {
      for (int i = 0; i < box.width; ++i) out[i] = in[columns[i].first];
      return out.data();
    }
    for (int i = 0; i < box.width; ++i) {
      const Share s = columns[i];
      out[i] = s.part == Whole ? in[s.first] : mix(in[s.first], in[s.first + 1], s.part);
    }
    return out.data();
  };
  for (int y = 0; y < height; ++y) {
    uint32_t* row = window + size_t(y) * pitch;
    if (y < box.y || y >= box.y + box.height) {
      std::fill_n(row, width, Opaque);
      continue;
    }
    std::fill_n(row, box.x, Opaque);
    std::fill_n(row + box.x + box.width, width - box.x - box.width, Opaque);
    const Share s = rows[y - box.y];
    const uint32_t* upper = across(s.first);
    if (s.part == Whole) {
      std::memcpy(row + box.x, upper, box.width * sizeof(uint32_t));
      continue;
    }
    const uint32_t* lower = across(s.first + 1);
    for (int i = 0; i < box.width; ++i) row[box.x + i] = mix(upper[i], lower[i], s.part);
  }
}

bool ShownFrame::differs(const Display& d, const MouseDriver& mouse) const {
  const bool shown = pointerDrawn(mouse);
  return d.visibleChanges != changes || d.visiblePage != page || d.paletteRegisters != palette || shown != pointer ||
         (shown && (mouse.x != x || mouse.y != y));
}

void ShownFrame::take(const Display& d, const MouseDriver& mouse) {
  *this = {d.visibleChanges, d.visiblePage, d.paletteRegisters, pointerDrawn(mouse), mouse.x, mouse.y};
}

}  // namespace platform
