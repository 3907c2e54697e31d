// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-art OUTDIR [--contact-sheet FILE]: draws every picture and writes the PCX files, and the
// icons in OUTDIR/icons, and the example pack of a teacher's puzzles in OUTDIR/../puzzles/example;
// the contact sheet shows the pictures at the screen's 4:3 aspect.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "art/art.h"
#include "platform/display.h"
#include "platform/formats/pcx.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_writer.h"

using namespace platform;

// The icons (icon.cpp): the icon theme's sizes and SVG in FOLDER/icons/hicolor, the browser's in
// FOLDER/icons/web.
bool WriteIcons(const std::string& folder);
// The example pack of a teacher's puzzles (example_pack.cpp) in FOLDER.
bool WriteExamplePack(const std::string& folder);

namespace {

struct Picture {
  std::string file;
  int width, height;
  int background;
  std::function<void()> draw;
};

std::vector<Picture> allPictures() {
  std::vector<Picture> pictures = {
      {"startup.pcx", 640, 350, 0, DrawTitleScreen},
      {"bix.pcc", 640, 300, 0, DrawMascot},
  };
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    pictures.push_back({std::string(1, letter) + ".pcc", LetterPictureWidth, LetterPictureHeight, 15,
                        [letter] { DrawLetterPicture(letter); }});
  return pictures;
}

std::vector<uint8_t> render(const Picture& picture) {
  resetMachine();
  initScreen();
  fillBox(0, 0, picture.width - 1, picture.height - 1, picture.background);
  picture.draw();
  std::vector<uint8_t> pixels(size_t(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) pixels[size_t(y) * picture.width + x] = uint8_t(readPixel(x, y));
  return pixels;
}

// 4 pictures a row, each in a 640 x 480 cell: a screen pixel is 480/350 times taller than wide.
bool writeContactSheet(const std::string& path, const std::vector<Picture>& pictures,
                       const std::vector<std::vector<uint8_t>>& rendered) {
  const int cellW = 660, cellH = 500, columns = 4, rows = int(pictures.size() + columns - 1) / columns;
  std::vector<uint32_t> sheet(size_t(cellW) * columns * cellH * rows, 0x808080);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int x0 = int(i % columns) * cellW + 10, y0 = int(i / columns) * cellH + 10;
    for (int y = 0; y < pictures[i].height * 480 / 350; ++y)
      for (int x = 0; x < pictures[i].width; ++x) {
        const uint8_t c = rendered[i][size_t(y * 350 / 480) * pictures[i].width + x];
        sheet[size_t(y0 + y) * cellW * columns + x0 + x] = registerToRgb(StandardPalette[c]);
      }
  }
  return writePng(path, cellW * columns, cellH * rows, sheet);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--contact-sheet")) {
    std::fprintf(stderr, "usage: zinnaby-art OUTDIR [--contact-sheet FILE]\n");
    return 2;
  }
  HeadlessBackend headless;
  installBackend(headless);
  const auto pictures = allPictures();
  std::vector<std::vector<uint8_t>> rendered;
  for (const Picture& picture : pictures) {
    rendered.push_back(render(picture));
    const auto bytes = encodePcx(picture.width, picture.height, rendered.back().data(), standardPcxPalette());
    const std::string path = std::string(argv[1]) + "/" + picture.file;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "zinnaby-art: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (!WriteIcons(argv[1])) {
    std::fprintf(stderr, "zinnaby-art: cannot write the icons in %s/icons\n", argv[1]);
    return 1;
  }
  const std::string pack = std::string(argv[1]) + "/../puzzles";
  ::mkdir(pack.c_str(), 0755);
  if (!WriteExamplePack(pack + "/example")) {
    std::fprintf(stderr, "zinnaby-art: cannot write the example pack in %s/example\n", pack.c_str());
    return 1;
  }
  if (argc == 4 && !writeContactSheet(argv[3], pictures, rendered)) {
    std::fprintf(stderr, "zinnaby-art: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
