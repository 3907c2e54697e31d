// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery service: the picture last taken waits here until the program moves on, then the
// backend's keeper gets it at the 4:3 look.
#include "platform/gallery.h"

#include <optional>

#include "platform/display.h"
#include "platform/gallery_machine.h"
#include "platform/machine.h"

using namespace platform;

namespace {

struct Taken {
  ShownScreen screen;
  char letter;
  std::string child;
};

std::optional<Taken> taken;
std::string child;

}  // namespace

int platform::galleryScreenRow(int row) {
  const int areaRows = GalleryBottom - GalleryTop + 1;
  return GalleryTop + int((2 * row + 1) * areaRows / (2 * GalleryPicture::Height));
}

GalleryPicture platform::galleryPicture(const ShownScreen& screen, char letter) {
  GalleryPicture picture;
  picture.letter = letter;
  picture.palette = screen.palette;
  picture.pixels.resize(size_t(GalleryPicture::Width) * GalleryPicture::Height);
  uint8_t* out = picture.pixels.data();
  for (int row = 0; row < GalleryPicture::Height; ++row) {
    const uint8_t* in = screen.pixels.data() + galleryScreenRow(row) * ScreenWidth + GalleryLeft;
    for (int x = 0; x < GalleryPicture::Width / 2; ++x) {
      *out++ = in[x];
      *out++ = in[x];
    }
  }
  return picture;
}

void platform::resetGallery() {
  taken.reset();
  child.clear();
}

void takePicture(char letter) { taken = Taken{shownScreen(), letter, child}; }

void setChildPlaying(const std::string& name) { child = name; }
const std::string& childPlaying() { return child; }

void keepPicture() {
  if (!taken) return;
  const Taken picture = std::move(*taken);
  taken.reset();
  GalleryPicture kept = galleryPicture(picture.screen, picture.letter);
  kept.child = picture.child;
  backend().gallery().keep(kept);
}
