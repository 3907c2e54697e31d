// SPDX-License-Identifier: GPL-3.0-or-later
// A finger as the mouse driver sees it: a tap is one click where it touched, however it wobbled;
// a drag is a click where it started and one where it lifted, the pointer following between.
#include "platform/presenting/touch.h"

#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "tests/support/machine_fixture.h"

namespace {

class TouchTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    mouseReset();
  }
  // The driver's answer to a release count: releases, and where the last one was.
  static std::array<int, 3> releases() {
    mouseReleaseCount();
    return {Mouse.MouseButtons, Mouse.MouseX, Mouse.MouseY};
  }
  TouchGesture touch;
};

TEST_F(TouchTest, ATapIsOneClickWhereItTouched) {
  struct Case {
    int liftX, liftY;  // where the finger lifted, after wobbling there
  } cases[] = {{100, 100}, {108, 100}, {100, 106}, {106, 104}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.liftX) + "," + std::to_string(c.liftY));
    touch.start(7, 100, 100);
    EXPECT_EQ(mouseDriver.buttons, 1);
    touch.move(7, c.liftX, c.liftY);
    EXPECT_EQ(releases()[0], 0);  // no click before the finger lifts, and the pointer stays
    EXPECT_EQ(mouseDriver.x, 100);
    EXPECT_EQ(mouseDriver.y, 100);
    touch.lift(7, c.liftX, c.liftY);
    EXPECT_EQ(mouseDriver.fingerReleases, 1) << "a finger's release, which answers a wait a key ends";
    EXPECT_TRUE(mouseDriver.byFinger) << "the pointer is not drawn under a finger";
    EXPECT_EQ(releases(), (std::array<int, 3>{1, 100, 100}));
    EXPECT_EQ(mouseDriver.buttons, 0);
  }
}

TEST_F(TouchTest, WithKeepClicksEachTapIsAClickWhereItTouched) {
  keepEachRelease(true);
  for (int x : {100, 200, 300}) {
    touch.start(7, x, 100);
    touch.lift(7, x, 100);
  }
  for (int x : {100, 200, 300}) EXPECT_EQ(releases(), (std::array<int, 3>{1, x, 100}));
  EXPECT_EQ(releases()[0], 0);
}

TEST_F(TouchTest, ADragClicksWhereItStartsAndWhereItLifts) {
  touch.start(7, 100, 100);
  touch.move(7, 100, 110);  // 10 rows are 13.7 pixels of width at the 4:3 look: a drag
  EXPECT_EQ(releases(), (std::array<int, 3>{1, 100, 100}));
  EXPECT_EQ(mouseDriver.buttons, 0);  // the pointer follows with the button up, as the pencil wants
  EXPECT_EQ(mouseDriver.y, 100);      // from the next move on
  touch.move(7, 150, 130);
  EXPECT_EQ(mouseDriver.x, 150);
  EXPECT_EQ(mouseDriver.y, 130);
  touch.lift(7, 160, 140);
  EXPECT_EQ(releases(), (std::array<int, 3>{1, 160, 140}));
  EXPECT_EQ(mouseDriver.buttons, 0);
}

TEST_F(TouchTest, OnlyTheFirstFingerCounts) {
  touch.start(1, 100, 100);
  touch.start(2, 300, 200);
  touch.move(2, 320, 220);
  touch.lift(2, 320, 220);
  EXPECT_EQ(mouseDriver.x, 100);
  touch.lift(1, 100, 100);
  EXPECT_EQ(releases(), (std::array<int, 3>{1, 100, 100}));
  touch.start(2, 300, 200);  // once the first has lifted, the next finger is the one
  touch.lift(2, 300, 200);
  EXPECT_EQ(releases(), (std::array<int, 3>{1, 300, 200}));
}

TEST_F(TouchTest, ACancelledTapClicksNothingButACancelledDragEnds) {
  touch.start(1, 100, 100);
  touch.cancel(1);
  EXPECT_EQ(releases()[0], 0);
  EXPECT_EQ(mouseDriver.buttons, 0);
  touch.start(1, 100, 100);
  touch.move(1, 140, 100);
  touch.move(1, 150, 100);
  touch.cancel(1);
  EXPECT_EQ(releases(), (std::array<int, 3>{2, 150, 100}));  // started and ended: the stroke is over
}

}  // namespace
