// SPDX-License-Identifier: GPL-3.0-or-later
// The pack in force and its letters: each letter's picture and dots read, checked and made into
// its puzzle once, the first time it is wanted, then kept. A fault is one line on standard
// error naming the file, and the letter keeps its own puzzle.
#include "platform/puzzle_pack.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/display.h"
#include "platform/formats/dots_file.h"
#include "platform/gallery_machine.h"
#include "platform/machine.h"
#include "platform/puzzle_pack_machine.h"
#include "platform/translation.h"

using namespace platform;

namespace {

constexpr int AreaWidth = GalleryRight - GalleryLeft + 1, AreaHeight = GalleryBottom - GalleryTop + 1;
constexpr double ScreenPixelAspect = (3.0 / ScreenHeight) / (4.0 / ScreenWidth);  // shown at 4:3
constexpr int DotCorner = 4, DotSquare = 9;  // a dot's centre from its corner, its hit square's side

std::unique_ptr<PackFiles> pack;
std::map<int, std::unique_ptr<PackLetter>> letters;  // read so far; nullptr: keeps its own

std::array<uint32_t, 16> standardColours() {
  std::array<uint32_t, 16> colours{};
  for (int c = 0; c < 16; ++c) colours[size_t(c)] = registerToRgb(StandardPalette[size_t(c)]);
  return colours;
}

}  // namespace

ColouringPage platform::packPage(const RgbPicture& picture) {
  return makeColouringPage(picture, AreaWidth, AreaHeight, ScreenPixelAspect, standardColours());
}

std::vector<uint8_t> platform::inFrame(const ColouringPage& page) {
  std::vector<uint8_t> image(size_t(PackPictureWidth) * PackPictureHeight, 0);
  for (int y = 0; y < AreaHeight; ++y)
    std::copy_n(page.pixels.data() + size_t(y) * AreaWidth, AreaWidth,
                image.data() + size_t(y + 1) * PackPictureWidth + 1);
  return image;
}

// The dot's hit square around where the picture shows it, held inside the picture area.
PackDot platform::onScreen(const PicturePoint& dot, const PictureFit& fit) {
  const int x = GalleryLeft + fit.screenX(dot.x) - DotCorner, y = GalleryTop + fit.screenY(dot.y) - DotCorner;
  return {std::clamp(x, GalleryLeft, GalleryRight - DotSquare + 1),
          std::clamp(y, GalleryTop, GalleryBottom - DotSquare + 1)};
}

namespace {

std::unique_ptr<PackLetter> readLetter(int letter) {
  const std::string png = std::string(1, char(letter)) + ".png", dots = std::string(1, char(letter)) + ".dots";
  const bool hasPng = pack->holds(png), hasDots = pack->holds(dots);
  if (!hasPng && !hasDots) return nullptr;
  std::vector<std::string> faults;
  if (!hasPng || !hasDots)
    // TRANSLATORS: a file a teacher's pack lacks; the first %s is the file there is, the second the one missing.
    faults.push_back(translated("%s has no %s beside it", {hasPng ? png : dots, hasPng ? dots : png}));
  std::string pngBytes, dotsText, fault;
  if (hasPng && !pack->read(png, pngBytes, fault)) faults.push_back(png + " " + fault);
  if (hasDots && !pack->read(dots, dotsText, fault)) faults.push_back(dots + " " + fault);
  std::unique_ptr<PackLetter> made;
  if (faults.empty()) made = makePackLetter(pngBytes, dotsText, char(letter), faults);
  for (const std::string& said : faults) {
    // TRANSLATORS: a fault of a teacher's puzzle: the pack, the file and what is wrong, then its letter.
    const std::string line = made ? translated("the puzzles %s: %s", {pack->name(), said})
                                  : translated("the puzzles %s: %s; %s keeps its own puzzle",
                                               {pack->name(), said, std::string(1, char(letter))});
    std::fprintf(stderr, "zinnaby: %s\n", line.c_str());
  }
  return made;
}

}  // namespace

std::unique_ptr<PackLetter> platform::makePackLetter(const std::string& png, const std::string& dots, char letter,
                                                     std::vector<std::string>& faults) {
  const std::string pngName = std::string(1, letter) + ".png", dotsName = std::string(1, letter) + ".dots";
  std::string fault;
  const auto picture = decodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), &fault);
  if (!picture) faults.push_back(pngName + " " + fault);
  const auto points = readDots(dots, &fault);
  if (!points) faults.push_back(dotsName + " " + fault);
  if (!picture || !points) return nullptr;
  for (size_t k = 0; k < points->size(); ++k) {
    const PicturePoint& dot = (*points)[k];
    if (dot.x < picture->width && dot.y < picture->height) continue;
    // TRANSLATORS: the number the noun goes with is the picture's height, the last one.
    faults.push_back(translatedPlural("%s: dot %s (%s %s) is outside the picture, which is %s x %s pixel",
                                      "%s: dot %s (%s %s) is outside the picture, which is %s x %s pixels",
                                      picture->height,
                                      {dotsName, std::to_string(k + 1), std::to_string(dot.x), std::to_string(dot.y),
                                       std::to_string(picture->width), std::to_string(picture->height)}));
    return nullptr;
  }
  auto made = std::make_unique<PackLetter>();
  made->page = packPage(*picture);
  for (const PicturePoint& dot : *points) made->dots.push_back(onScreen(dot, made->page.fit));
  made->letterImage = inFrame(made->page);
  if (!made->page.hasOutline)
    // TRANSLATORS: a teacher's picture whose lines do not part it into shapes to colour.
    faults.push_back(translated("%s has no outline a fill stops at: one fill colours nearly all of it", {pngName}));
  return made;
}

void platform::usePuzzlePack(std::unique_ptr<PackFiles> chosen) {
  pack = std::move(chosen);
  letters.clear();
}

void platform::choosePuzzlePack(const std::string& given, const std::string& pictureFolder) {
  usePuzzlePack(nullptr);
  if (given.empty()) return;
  std::string fault;
  const std::string path = findPack(given, packFolders(pictureFolder), fault);
  std::unique_ptr<PackFiles> found = path.empty() ? nullptr : openPack(path, fault);
  if (!found) {
    const std::string line =
        // TRANSLATORS: %s names the pack given, then what is wrong with it.
        translated("the puzzles %s: %s; every letter keeps its own puzzle", {path.empty() ? given : path, fault});
    std::fprintf(stderr, "zinnaby: %s\n", line.c_str());
  }
  usePuzzlePack(std::move(found));
}

const std::vector<PackDot>* packPuzzleDots(int letter) {
  if (!pack || letter < 'A' || letter > 'Z') return nullptr;
  auto found = letters.find(letter);
  if (found == letters.end()) found = letters.emplace(letter, readLetter(letter)).first;
  return found->second ? &found->second->dots : nullptr;
}

void showPackPicture(int letter, int page) {
  screenStep();
  const auto found = letters.find(letter);
  if (page < 0 || page > 1 || found == letters.end() || !found->second)
    callingError("showPackPicture", "no such puzzle");
  const std::vector<uint8_t>& image = found->second->letterImage;
  for (int y = 0; y < PackPictureHeight; ++y)
    std::copy_n(image.data() + size_t(y) * PackPictureWidth, PackPictureWidth,
                display.pages[size_t(page)].data() + y * ScreenWidth);
  display.paletteRegisters = StandardPalette;
  ++display.visibleChanges;
  noteWork();
}
