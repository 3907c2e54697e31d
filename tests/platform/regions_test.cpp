// SPDX-License-Identifier: GPL-3.0-or-later
// The regions a fill would colour, each named by a point deep inside it.
#include <gtest/gtest.h>

#include "tests/support/machine_fixture.h"

using RegionsTest = MachineTest;

TEST_F(RegionsTest, OnePointDeepInsideEachRegionBigEnoughInTheOrderOfTheirFirstPixels) {
  fillBox(0, 0, 639, 349, 15);
  drawBox(10, 10, 110, 60, 0);   // a frame around the rectangle tested
  drawLine(60, 10, 60, 60, 0);   // splits it: left 49 x 49, right 49 x 49
  drawBox(20, 20, 40, 50, 0);    // a room inside the left part, 19 x 29 inside
  fillBox(80, 30, 81, 31, 0);    // a speck of black inside the right part
  drawBox(100, 12, 102, 14, 0);  // a room of one pixel, too small
  const std::vector<ScreenPoint> points = fillRegions(11, 11, 109, 59, 0, 2);
  ASSERT_EQ(points.size(), 3u);
  auto inside = [](const ScreenPoint& p, int left, int top, int right, int bottom) {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  };
  // The left part round the room: its deepest pixels lie in the middle of its widest strip,
  // between the room and the split.
  EXPECT_TRUE(inside(points[0], 47, 11, 53, 59)) << points[0].x << "," << points[0].y;
  EXPECT_TRUE(inside(points[1], 61, 11, 109, 59));                                      // the right part
  EXPECT_TRUE(inside(points[2], 25, 30, 35, 40)) << points[2].x << "," << points[2].y;  // the room's middle
  // A fill from each point colours that region.
  floodFill(points[2].x, points[2].y, 4, 0);
  EXPECT_EQ(readPixel(21, 21), 4);
  EXPECT_EQ(readPixel(45, 15), 15);
}

TEST_F(RegionsTest, AllBorderHasNoRegionAndARectangleOffTheScreenIsACallingError) {
  fillBox(0, 0, 639, 349, 0);
  EXPECT_TRUE(fillRegions(0, 0, 639, 349, 0, 1).empty());
  EXPECT_THROW(fillRegions(0, 0, 640, 10, 0, 1), CallingError);
}
