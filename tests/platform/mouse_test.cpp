// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver functions and what they leave in the shared registers.
#include "tests/support/machine_fixture.h"

class MouseTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    mouseReset();
  }
};

TEST_F(MouseTest, ResetAnswersAndHidesThePointer) {
  EXPECT_EQ(Mouse.MouseFunction, -1);
  EXPECT_EQ(Mouse.MouseButtons, 2);
  EXPECT_EQ(mouseDriver.level, -1);
  mouseStatus();
  EXPECT_EQ(Mouse.MouseX, 320);
  EXPECT_EQ(Mouse.MouseY, 175);
  EXPECT_EQ(Mouse.MouseFunction, 3);
}

TEST_F(MouseTest, ShowStopsAtZeroAndHideAlwaysCounts) {
  mouseHide();
  for (int i = 0; i < 3; ++i) mouseShow();
  EXPECT_EQ(mouseDriver.level, 0);
  mouseHide();
  EXPECT_EQ(mouseDriver.level, -1);
}

TEST_F(MouseTest, RangesHoldThePointer) {
  mouseRangeX();
  mouseRangeY();
  pointerMoved(0, 0);
  mouseStatus();
  EXPECT_EQ(Mouse.MouseX, 1);
  EXPECT_EQ(Mouse.MouseY, 1);
  pointerMoved(639, 349);
  mouseStatus();
  EXPECT_EQ(Mouse.MouseX, 638);
  EXPECT_EQ(Mouse.MouseY, 348);
  mouseSetPosition();
  mouseStatus();
  EXPECT_EQ(Mouse.MouseX, 320);
}

TEST_F(MouseTest, ReleaseCountsWithThePositionOfTheLastRelease) {
  click(10, 20);
  click(30, 40);
  pointerMoved(50, 60);
  buttonPressed(0);  // held across the poll: not a release
  mouseReleaseCount();
  EXPECT_EQ(Mouse.MouseButtons, 2);
  EXPECT_EQ(Mouse.MouseX, 30);
  EXPECT_EQ(Mouse.MouseY, 40);
  EXPECT_EQ(Mouse.MouseFunction, 1);  // the left button is down now
  mouseReleaseCount();
  EXPECT_EQ(Mouse.MouseButtons, 0);
  EXPECT_EQ(Mouse.MouseX, 30);  // still the last release
  buttonReleased(0);
  mouseReleaseCount();
  EXPECT_EQ(Mouse.MouseButtons, 1);
  EXPECT_EQ(Mouse.MouseX, 50);
}

// With keep-clicks each left release is a click of its own, at the place it was made.
TEST_F(MouseTest, KeepClicksReportsEachReleaseOnItsOwnWhereItWasMade) {
  keepEachRelease(true);
  click(10, 20);
  click(30, 40);
  click(50, 60);
  pointerMoved(70, 80);
  for (const auto& [x, y] : {std::pair{10, 20}, {30, 40}, {50, 60}}) {
    mouseReleaseCount();
    EXPECT_EQ(Mouse.MouseButtons, 1);
    EXPECT_EQ(Mouse.MouseX, x);
    EXPECT_EQ(Mouse.MouseY, y);
  }
  mouseReleaseCount();
  EXPECT_EQ(Mouse.MouseButtons, 0);
}

TEST_F(MouseTest, RightButtonReleasesAreNotLeftOnes) {
  pointerMoved(100, 100);
  buttonPressed(1);
  buttonReleased(1);
  mouseReleaseCount();
  EXPECT_EQ(Mouse.MouseButtons, 0);
}

TEST_F(MouseTest, WithoutADriverTheRegistersKeepWhatTheCallerSet) {
  resetMouse(false);
  mouseReset();
  EXPECT_EQ(Mouse.MouseFunction, 0);
  click(10, 10);
  mouseReleaseCount();
  EXPECT_EQ(Mouse.MouseButtons, 0);
  EXPECT_EQ(Mouse.MouseFunction, 6);
  Mouse.MouseX = 7;
  mouseStatus();
  EXPECT_EQ(Mouse.MouseX, 7);
}

// A wait a key ends takes a finger's release as its answer, a mouse's only when clicks answer too;
// a release it leaves stays for the next release count. A finger's pointer is not drawn.
TEST_F(MouseTest, AFingersReleaseAnswersAWaitAMousesOnlyWhenClicksDoToo) {
  struct Case {
    Pointing by;
    bool clicksToo, answers;
  } cases[] = {{Pointing::Finger, false, true},
               {Pointing::Mouse, false, false},
               {Pointing::Mouse, true, true},
               {Pointing::Finger, true, true}};
  for (const bool keep : {false, true}) {
    keepEachRelease(keep);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.by == Pointing::Finger ? "finger" : "mouse") + (c.clicksToo ? ", clicks too" : "") +
                   (keep ? ", keep-clicks" : ""));
      pointerMoved(40, 50, c.by);
      buttonPressed(0, c.by);
      buttonReleased(0, c.by);
      EXPECT_EQ(answerTaken(c.clicksToo), c.answers);
      if (c.answers) {
        EXPECT_EQ(Mouse.MouseX, 40) << "taken as a release count takes it";
      }
      mouseReleaseCount();
      EXPECT_EQ(Mouse.MouseButtons, c.answers ? 0 : 1) << "a release the wait left is still counted";
      EXPECT_EQ(mouseDriver.fingerReleases, 0);
      EXPECT_FALSE(answerTaken(true)) << "nothing waits";
    }
  }
  mouseShow();
  pointerMoved(60, 70, Pointing::Finger);
  EXPECT_FALSE(pointerDrawn(mouseDriver));
  pointerMoved(60, 71);
  EXPECT_TRUE(pointerDrawn(mouseDriver)) << "the mouse moved it";
}
