// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's pictures as backends keep them: the picture area as the child saw it, at the
// 4:3 look (each screen pixel 2 wide and 2 x 480/350 tall), and where a backend puts them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/shown_screen.h"

namespace platform {

// The picture area inside its frame, which the gallery keeps.
constexpr int GalleryLeft = 28, GalleryTop = 23, GalleryRight = 429, GalleryBottom = 307;

struct GalleryPicture {
  static constexpr int Width = 804, Height = 782;
  char letter = 'A';
  std::string child;                   // the child who coloured it, in a class; "" otherwise
  std::vector<uint8_t> pixels;         // Width x Height colour numbers, row by row
  std::array<uint32_t, 16> palette{};  // 0xRRGGBB of each colour number

  uint32_t rgb(int x, int y) const { return palette[pixels[size_t(y) * Width + x]]; }
};
static_assert(GalleryPicture::Width == 2 * (GalleryRight - GalleryLeft + 1));
static_assert(GalleryPicture::Height == (2 * (GalleryBottom - GalleryTop + 1) * 480 + 175) / 350);

// The picture area of this screen at the 4:3 look, as the letter's picture.
GalleryPicture galleryPicture(const ShownScreen& screen, char letter);

// The screen row that row `row` of a gallery picture shows.
int galleryScreenRow(int row);

// Forgets the picture taken last.
void resetGallery();

// Where the gallery's pictures go. This one keeps nothing.
class PictureKeeper {
 public:
  virtual ~PictureKeeper() = default;
  virtual void keep(const GalleryPicture&) {}
};

}  // namespace platform
