// SPDX-License-Identifier: GPL-3.0-or-later
// Saved pixel blocks: a rectangle of the active page copied out and put back, as it was or
// inverted. A block's storage is fixed when it is created and a block that does not fit is refused.
#include <algorithm>
#include <cstring>

#include "platform/display.h"
#include "platform/machine.h"

using namespace platform;

PixelBlock::PixelBlock(size_t capacityBytes) : capacity_(capacityBytes) {
  // Room for the largest pixel count any block within this capacity can have, kept for it but
  // not written until a block is saved: a buffer the child never needs (help's, undo's) costs
  // no memory.
  pixels_.reserve(capacityBytes > 4 ? 2 * (capacityBytes - 4) : 0);
}

size_t PixelBlock::bytesNeeded(int width, int height) { return 4 + size_t(height) * 4 * ((size_t(width) + 7) / 8); }

void saveBlock(double x1, double y1, double x2, double y2, PixelBlock& block) {
  screenStep();
  int left = roundHalfEven(x1), top = roundHalfEven(y1);
  int right = roundHalfEven(x2), bottom = roundHalfEven(y2);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (!onScreen(left, top) || !onScreen(right, bottom)) callingError("saveBlock", "rectangle is off the screen");
  const int width = right - left + 1, height = bottom - top + 1;
  if (PixelBlock::bytesNeeded(width, height) > block.capacity_)
    callingError("saveBlock", "block of " + std::to_string(width) + " x " + std::to_string(height) +
                                  " does not fit in " + std::to_string(block.capacity_) + " bytes");
  block.width_ = width;
  block.height_ = height;
  block.pixels_.resize(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    // A library copy: GCC makes this row's memcpy an inline string move, twice as slow here.
    std::copy_n(display.activeRow(top + y) + left, width, block.pixels_.data() + size_t(y) * width);
}

void restoreBlock(double x, double y, const PixelBlock& block, int mode) {
  screenStep();
  if (mode != BlockCopy && mode != BlockInverse) callingError("restoreBlock", "unknown mode");
  const int left = roundHalfEven(x), top = roundHalfEven(y);
  if (block.width_ == 0) return;  // nothing saved in it yet
  if (!onScreen(left, top) || !onScreen(left + block.width_ - 1, top + block.height_ - 1))
    callingError("restoreBlock", "block does not fit on the screen");
  for (int row = 0; row < block.height_; ++row) {
    const uint8_t* from = block.pixels_.data() + size_t(row) * block.width_;
    uint8_t* to = display.activeRow(top + row) + left;
    if (mode == BlockCopy) {
      std::memcpy(to, from, block.width_);
    } else {
      for (int i = 0; i < block.width_; ++i) to[i] = uint8_t(15 - from[i]);
    }
  }
  display.touched();
  noteWork();
}
