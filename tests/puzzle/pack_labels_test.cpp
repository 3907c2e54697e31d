// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of a teacher's puzzle, whose dots may lie anywhere: each label clear of the lines the
// child will draw, of every dot and of the labels before it; letter labels past z.
#include <gtest/gtest.h>

#include <cmath>

#include "puzzle/puzzle.h"
#include "tests/support/program_fixture.h"

using namespace platform;

using PackLabelTest = ProgramTest;

namespace {

struct Box {
  int left, top, right, bottom;
  bool meets(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
  bool holds(double x, double y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

// The line the child draws from dot j to dot j + 1, through their centres.
bool LineCrosses(const Box& box, int j) {
  const auto& t = State.DotTable;
  const double x0 = t[size_t(2 * j + 1)] + 4, y0 = t[size_t(2 * j + 2)] + 4;
  const double x1 = t[size_t(2 * j + 3)] + 4, y1 = t[size_t(2 * j + 4)] + 4;
  for (double s = 0; s <= 1; s += 0.005)
    if (box.holds(x0 + s * (x1 - x0), y0 + s * (y1 - y0))) return true;
  return false;
}

}  // namespace

TEST_F(PackLabelTest, EachLabelStandsClearOfTheLinesTheDotsAndTheLabelsBefore) {
  // 40 dots round a star of two radii, as a teacher might tap them, joined in that order.
  constexpr int Dots = 40;
  State.DotTable.fill(0);
  for (int k = 0; k < Dots; ++k) {
    const double angle = 6.2832 * k / Dots, radius = k % 2 == 0 ? 120 : 90;
    State.DotTable[size_t(2 * k + 1)] = int16_t(224 + radius * std::cos(angle));
    State.DotTable[size_t(2 * k + 2)] = int16_t(161 + radius * std::sin(angle) * 0.9);
  }
  State.PackPuzzle = 1;
  for (const int numbers : {1, 0}) {
    State.NumberLabels = numbers;
    const int w = numbers ? 15 : 7, h = numbers ? 9 : 12;
    std::vector<Box> labels;
    for (int k = 0; k < Dots; ++k) {
      PlacePackLabel(2 * k + 1);
      const Box label{State.LabelPos[1], State.LabelPos[2], State.LabelPos[1] + w - 1, State.LabelPos[2] + h - 1};
      EXPECT_TRUE(label.left >= AreaLeft && label.right <= AreaRight && label.top >= AreaTop &&
                  label.bottom <= AreaBottom)
          << "label " << k + 1;
      for (const Box& before : labels) EXPECT_FALSE(label.meets(before)) << "label " << k + 1 << " on another";
      for (int j = 0; j < Dots; ++j) {
        const int x = State.DotTable[size_t(2 * j + 1)], y = State.DotTable[size_t(2 * j + 2)];
        EXPECT_FALSE(label.meets({x, y + 1, x + 8, y + 7})) << "label " << k + 1 << " on dot " << j + 1;
        if (j + 1 < Dots) {
          EXPECT_FALSE(LineCrosses(label, j)) << "label " << k + 1 << " on line " << j + 1;
        }
      }
      labels.push_back(label);
    }
  }
}

TEST(PackLabels, LettersGoOnFromCapitalAToXPastZ) {
  EXPECT_EQ(DotLetter(1), "a");
  EXPECT_EQ(DotLetter(26), "z");
  EXPECT_EQ(DotLetter(27), "A");
  EXPECT_EQ(DotLetter(50), "X");
}
