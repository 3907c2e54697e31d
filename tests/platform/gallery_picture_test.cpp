// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's picture: the picture area at the 4:3 look of the screen.
#include <gtest/gtest.h>

#include "platform/gallery_machine.h"
#include "tests/support/marked_screen.h"

using namespace platform;

TEST(GalleryPicture, ThePictureAreaAtTheLookOfTheScreen) {
  const ShownScreen screen = MarkedScreen();
  const GalleryPicture picture = galleryPicture(screen, 'Q');
  EXPECT_EQ(picture.letter, 'Q');
  ASSERT_EQ(picture.pixels.size(), size_t(804) * 782);
  EXPECT_EQ(galleryScreenRow(0), GalleryTop);
  EXPECT_EQ(galleryScreenRow(GalleryPicture::Height - 1), GalleryBottom);
  std::vector<int> rowsShown(ScreenHeight, 0);
  for (int row = 0; row < GalleryPicture::Height; ++row) {
    const int y = galleryScreenRow(row);
    if (row > 0) {
      ASSERT_GE(y, galleryScreenRow(row - 1));
    }
    ++rowsShown[y];
    for (int x = 0; x < GalleryPicture::Width; ++x)
      ASSERT_EQ(picture.rgb(x, row), screen.rgb(GalleryLeft + x / 2, y)) << x << "," << row;
  }
  // Each screen row 2 x 480/350 tall: two or three picture rows, none left out.
  for (int y = GalleryTop; y <= GalleryBottom; ++y) {
    EXPECT_GE(rowsShown[y], 2) << y;
    EXPECT_LE(rowsShown[y], 3) << y;
  }
}
