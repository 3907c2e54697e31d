// SPDX-License-Identifier: GPL-3.0-or-later
// The example pack of a teacher's puzzles, made as a teacher makes one: for three letters a
// picture file (PNG, of a size of its own) and a dots file along its outline. Each picture is
// drawn on the screen page, then written with its rows repeated as the 4:3 screen shows them, so
// that the program, which takes a picture's pixels as square, shows it as drawn.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "art/art.h"
#include "platform/display.h"
#include "platform/formats/dots_file.h"
#include "platform/headless/png_writer.h"
#include "platform/machine.h"

using namespace platform;

namespace {

constexpr int Width = 560, Height = 320;  // page pixels of each picture

struct ExamplePuzzle {
  char letter;
  std::string about;
  std::function<void()> draw;
  std::vector<Point> dots;  // page pixels along the outline, in joining order
};

// An apple: round, a dent at the top, a stem and a leaf.
void DrawApple() {
  OutlinedEllipse(280, 175, 150, 120, Red, 2);
  OutlinedEllipse(230, 120, 40, 22, LightRed, 1);
  OutlinedPolygon({{276, 58}, {290, 58}, {300, 10}, {288, 8}}, Brown, 2);
  OutlinedPolygon({{300, 40}, {360, 12}, {400, 30}, {350, 55}}, Green, 2);
}

// A boat on the sea: a hull, a mast and two sails, and waves below.
void DrawBoat() {
  OutlinedPolygon({{100, 200}, {460, 200}, {400, 262}, {160, 262}}, Brown, 2);
  OutlinedPolygon({{276, 30}, {284, 30}, {284, 200}, {276, 200}}, DarkGrey, 1);
  OutlinedPolygon({{290, 40}, {430, 186}, {290, 186}}, Yellow, 2);
  OutlinedPolygon({{270, 70}, {270, 186}, {160, 186}}, LightCyan, 2);
  OutlinedPolygon({{0, 262}, {559, 262}, {559, 319}, {0, 319}}, Blue, 2);
}

// A star's five points and the corners between them, from the top round to the left.
std::vector<Point> StarCorners() {
  std::vector<Point> star;
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 == 0 ? 150 : 62, angle = Radians(90 + 36 * k);
    star.push_back({280 + int(radius * std::cos(angle)), 170 - int(radius * std::sin(angle) * 350 / 480)});
  }
  return star;
}

// A star with a smile.
void DrawStar() {
  OutlinedPolygon(StarCorners(), Yellow, 2);
  Spot({255, 150}, 5);
  Spot({305, 150}, 5);
  Arc({280, 175}, 24, 14, 200, 340);
}

std::vector<ExamplePuzzle> examples() {
  std::vector<Point> apple;
  for (int k = 0; k <= 12; ++k) {
    const double angle = Radians(80 + 300 * k / 12.0);
    apple.push_back({280 + int(150 * std::cos(angle)), 175 - int(120 * std::sin(angle))});
  }
  return {
      {'A', "an apple", DrawApple, apple},
      {'B', "a boat", DrawBoat, {{160, 262}, {100, 200}, {270, 200}, {280, 30}, {430, 186}, {460, 200}, {400, 262}}},
      {'S', "a star", DrawStar, StarCorners()},
  };
}

int ShownRow(int row) { return row * 350 / 480; }  // the page row a row of the PNG repeats
constexpr int PngHeight = Height * 480 / 350;

}  // namespace

bool WriteExamplePack(const std::string& folder) {
  ::mkdir(folder.c_str(), 0755);
  for (const ExamplePuzzle& puzzle : examples()) {
    resetMachine();
    initScreen();
    fillBox(0, 0, Width - 1, Height - 1, White);
    puzzle.draw();
    std::vector<uint32_t> rgb(size_t(Width) * PngHeight);
    for (int y = 0; y < PngHeight; ++y)
      for (int x = 0; x < Width; ++x) rgb[size_t(y) * Width + x] = colourRgb(readPixel(x, ShownRow(y)));
    const std::string name = folder + "/" + puzzle.letter;
    std::vector<PicturePoint> dots;
    for (const Point& p : puzzle.dots) dots.push_back({p.x, std::min(PngHeight - 1, p.y * 480 / 350)});
    std::ofstream text(name + ".dots");
    text << writeDots(
        dots, puzzle.letter + std::string(" is for ") + puzzle.about + ": x y in the picture's pixels, in order");
    if (!writePng(name + ".png", Width, PngHeight, rgb) || !text) return false;
  }
  return true;
}
