// SPDX-License-Identifier: GPL-3.0-or-later
// Flood fill: 4-connected runs bounded only by the border colour, for regions of any shape.
#include "tests/support/machine_fixture.h"

using FloodFillTest = MachineTest;

namespace {

// Draws an ASCII map at (x0, y0): '#' black, '.' white, digits that colour.
void drawMap(int x0, int y0, const std::vector<std::string>& map) {
  for (size_t y = 0; y < map.size(); ++y)
    for (size_t x = 0; x < map[y].size(); ++x) {
      const char c = map[y][x];
      setPixel(x0 + int(x), y0 + int(y), c == '#' ? 0 : c == '.' ? 15 : c - '0');
    }
}

std::vector<std::string> readMap(int x0, int y0, const std::vector<std::string>& like) {
  std::vector<std::string> out;
  for (size_t y = 0; y < like.size(); ++y) {
    std::string row;
    for (size_t x = 0; x < like[y].size(); ++x) {
      const int c = readPixel(x0 + int(x), y0 + int(y));
      row += c == 0 ? '#' : c == 15 ? '.' : char('0' + c);
    }
    out.push_back(row);
  }
  return out;
}

}  // namespace

TEST_F(FloodFillTest, RegionsOfEveryShapeFillExactly) {
  struct Case {
    const char* name;
    int seedX, seedY;
    std::vector<std::string> before, after;
  } cases[] = {
      {"diagonal one-pixel line is a wall", 2, 0, {"...#", "..#.", ".#..", "#..."}, {"444#", "44#.", "4#..", "#..."}},
      {"spiral reached to its centre",
       0,
       0,
       {".......", "######.", ".....#.", ".###.#.", ".#...#.", ".#####.", "......."},
       {"4444444", "######4", "44444#4", "4###4#4", "4#444#4", "4#####4", "4444444"}},
      {"comb teeth filled from the spine",
       0,
       4,
       {".#.#.#.", ".#.#.#.", ".#.#.#.", ".#.#.#.", "......."},
       {"4#4#4#4", "4#4#4#4", "4#4#4#4", "4#4#4#4", "4444444"}},
      {"other colours inside the outline are repainted",
       1,
       1,
       {"#####", "#.2.#", "#3.5#", "#####"},
       {"#####", "#444#", "#444#", "#####"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillBox(0, 0, 639, 349, 15);
    drawMap(100, 100, c.before);
    drawBox(99, 99, 100 + int(c.before[0].size()), 100 + int(c.before.size()), 0);
    floodFill(100 + c.seedX, 100 + c.seedY, 4, 0);
    EXPECT_EQ(readMap(100, 100, c.after), c.after);
    EXPECT_EQ(readPixel(50, 50), 15);  // nothing leaks past the frame
  }
}

TEST_F(FloodFillTest, SeedOnTheBorderOrOffScreenChangesNothing) {
  fillBox(0, 0, 639, 349, 15);
  drawLine(0, 10, 639, 10, 0);
  floodFill(5, 10, 4, 0);
  floodFill(-1, 5, 4, 15);
  floodFill(640, 5, 4, 15);
  EXPECT_EQ(countColour(4, 0, 0, 639, 349), 0);
}

TEST_F(FloodFillTest, BorderMinusOneMeansThePaintColour) {
  fillBox(0, 0, 639, 349, 15);
  drawBox(10, 10, 20, 20, 4);
  drawBox(5, 5, 25, 25, 0);  // black does not stop a fill bounded by 4
  floodFill(15, 15, 4, -1);
  EXPECT_EQ(countColour(4, 10, 10, 20, 20), 11 * 11);
  EXPECT_EQ(readPixel(7, 7), 15);
}

TEST_F(FloodFillTest, FillingWithTheColourAlreadyThereChangesNothing) {
  fillBox(0, 0, 639, 349, 15);
  drawBox(10, 10, 30, 30, 0);
  fillBox(11, 11, 29, 20, 4);  // upper half already the paint colour, lower half white
  floodFill(15, 15, 4, 0);
  // The seed's run passes on, but the runs it reaches are unchanged and pass nothing further.
  EXPECT_EQ(countColour(4, 11, 11, 29, 20), 19 * 10);
  EXPECT_EQ(countColour(15, 11, 21, 29, 29), 19 * 9);
  floodFill(15, 25, 15, 0);
  EXPECT_EQ(countColour(15, 11, 21, 29, 29), 19 * 9);
  EXPECT_EQ(countColour(15, 0, 0, 639, 349), 640 * 350 - 19 * 10 - 80);
}

TEST_F(FloodFillTest, AnUnchangedRunPassesNothingOn) {
  // Two white rooms joined only through a corridor row that already has the paint colour.
  fillBox(0, 0, 639, 349, 15);
  drawBox(10, 10, 40, 40, 0);
  drawLine(11, 20, 39, 20, 0);
  drawLine(11, 22, 39, 22, 0);
  drawLine(11, 21, 39, 21, 4);  // the corridor, full width, already colour 4
  floodFill(20, 15, 4, 0);
  EXPECT_EQ(readPixel(20, 15), 4);
  EXPECT_EQ(readPixel(20, 30), 15);  // beyond the unchanged corridor
}

TEST_F(FloodFillTest, WholeScreenFillNeedsNoRecursion) {
  // A checkerboard of single black pixels leaves a maximally fragmented white area.
  fillBox(0, 0, 639, 349, 15);
  for (int y = 0; y < 350; ++y)
    for (int x = (y & 1); x < 640; x += 2) setPixel(x, y, 0);
  for (int y = 0; y < 350; y += 2) drawLine(0, y, 639, y, 15);  // rows joining the holes
  floodFill(1, 0, 9, 0);
  EXPECT_EQ(countColour(15, 0, 0, 639, 349), 0);
}
