// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's picture made a colouring page: drawn whole in the picture area at its own aspect
// (as the 4:3 screen shows it), its colours reduced to the 16 colours, its dark lines made black
// outlines of one pixel that close small gaps, and each patch of one colour closed by a black
// edge, so that a fill stops at the picture's lines as it does in the program's own pictures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/formats/png.h"

// Where a picture of `width` x `height` pixels stands in an area of `areaWidth` x `areaHeight`
// screen pixels, each screen pixel `pixelAspect` times as tall as it is wide.
struct PictureFit {
  int left = 0, top = 0;      // of the shown picture, from the area's corner
  int width = 0, height = 0;  // the picture as shown, in screen pixels
  int pictureWidth = 0, pictureHeight = 0;

  // The screen pixel (from the area's corner) that shows picture pixel (x, y).
  int screenX(int x) const { return left + int((2 * int64_t(x) + 1) * width / (2 * int64_t(pictureWidth))); }
  int screenY(int y) const { return top + int((2 * int64_t(y) + 1) * height / (2 * int64_t(pictureHeight))); }
};

PictureFit fitPicture(int width, int height, int areaWidth, int areaHeight, double pixelAspect);

struct ColouringPage {
  PictureFit fit;
  std::vector<uint8_t> pixels;  // areaWidth x areaHeight colour numbers: the picture on white
  bool hasOutline = false;      // false when one fill would colour nearly all of it
};

// The colouring page of the picture in an area of that size; `palette` gives the 0xRRGGBB of
// each colour number (0 is the black of the outlines).
ColouringPage makeColouringPage(const RgbPicture& picture, int areaWidth, int areaHeight, double pixelAspect,
                                const std::array<uint32_t, 16>& palette);
