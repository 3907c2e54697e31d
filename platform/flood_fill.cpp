// SPDX-License-Identifier: GPL-3.0-or-later
// Flood fill by horizontal runs with an explicit stack: any region up to the whole screen,
// 4-connected, stopped only by the border colour. A run that changes nothing passes nothing on,
// except the run through the seed, so filling an area with its own colour changes nothing.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/machine.h"

using namespace platform;

namespace {

struct RunSeed {
  int x, y;
  int parentLeft, parentRight;  // extent of the run that pushed this seed
  int towardsParent;            // -1 or +1: the row of that run; 0 for the first seed
};

struct Filler {
  uint8_t paint, border;
  std::vector<RunSeed> stack;

  // Pushes one seed per stretch of non-border pixels of row y within [from, to].
  void seedRow(int y, int from, int to, int left, int right, int towardsParent) {
    const uint8_t* row = display.activeRow(y);
    int x = from;
    while (x <= to) {
      if (row[x] == border) {
        ++x;
        continue;
      }
      stack.push_back({x, y, left, right, towardsParent});
      const void* next = std::memchr(row + x, border, to - x + 1);
      x = next ? int(static_cast<const uint8_t*>(next) - row) : to + 1;
    }
  }

  void run(int seedX, int seedY) {
    stack.push_back({seedX, seedY, 1, 0, 0});
    bool first = true;
    while (!stack.empty()) {
      const RunSeed s = stack.back();
      stack.pop_back();
      uint8_t* row = display.activeRow(s.y);
      if (row[s.x] == border) continue;
      const void* leftBorder = memrchr(row, border, s.x);
      const void* rightBorder = std::memchr(row + s.x, border, ScreenWidth - s.x);
      const int left = leftBorder ? int(static_cast<const uint8_t*>(leftBorder) - row) + 1 : 0;
      const int right = rightBorder ? int(static_cast<const uint8_t*>(rightBorder) - row) - 1 : ScreenWidth - 1;
      bool changed = false;
      for (int x = left; x <= right && !changed; ++x) changed = row[x] != paint;
      // Kept: a run that already has the paint colour passes nothing on, even with white beyond.
      if (!changed && !first) continue;
      first = false;
      std::memset(row + left, paint, right - left + 1);
      for (int dy : {-1, 1}) {
        const int y = s.y + dy;
        if (y < 0 || y >= ScreenHeight) continue;
        // The parent's own run is painted already and would pass nothing on: skip it.
        if (dy == s.towardsParent && s.parentLeft <= s.parentRight) {
          if (left < s.parentLeft) seedRow(y, left, std::min(right, s.parentLeft - 1), left, right, -dy);
          if (right > s.parentRight) seedRow(y, std::max(left, s.parentRight + 1), right, left, right, -dy);
        } else {
          seedRow(y, left, right, left, right, -dy);
        }
      }
    }
  }
};

}  // namespace

void floodFill(double x, double y, double paintColour, double borderColour) {
  screenStep();
  const uint8_t paint = checkedColour("floodFill", paintColour);
  const int borderNumber = roundHalfEven(borderColour);
  if (borderNumber < -1 || borderNumber > 15) callingError("floodFill", "border colour is not -1 or 0-15");
  const uint8_t border = borderNumber == -1 ? paint : uint8_t(borderNumber);
  const int sx = roundHalfEven(x), sy = roundHalfEven(y);
  if (!onScreen(sx, sy) || display.activeRow(sy)[sx] == border) return;
  static Filler filler;  // keeps its stack's memory between fills
  filler.paint = paint;
  filler.border = border;
  filler.run(sx, sy);
  display.touched();
  noteWork();
}
