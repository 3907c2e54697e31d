// SPDX-License-Identifier: GPL-3.0-or-later
// Playing tunes and beeps, and the clock.
#include "tests/support/machine_fixture.h"

using SoundTest = MachineTest;

TEST_F(SoundTest, PlayTuneTakesItsLengthAndBadTunesAreCallingErrors) {
  const double start = headless().now();
  playTune("T180 o2 P2 P8 L8 GGG L2 E-");
  EXPECT_NEAR(headless().now() - start, 2.0, 1e-9);
  EXPECT_THROW(playTune("Q"), CallingError);
  ASSERT_EQ(headless().sounds().size(), 1u);
  EXPECT_EQ(headless().sounds()[0].text, "tune T180 o2 P2 P8 L8 GGG L2 E-");
}

// With keep-clicks a click during a tune cuts it short where it came, and one that waits already
// before it starts cuts it at once; a right click, or a left one without keep-clicks, does not.
TEST_F(SoundTest, AKeptClickCutsATuneShort) {
  struct Case {
    bool keep;
    int button;
    double clickAt;  // seconds into the tune; below 0: before it starts
    double lasts;
  } cases[] = {{true, 0, 0.5, 0.5}, {true, 0, -1, 0}, {true, 1, 0.5, 2.0}, {false, 0, 0.5, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keep ? "kept, " : "") + "button " + std::to_string(c.button) + " at " +
                 std::to_string(c.clickAt));
    resetMachine();
    keepEachRelease(c.keep);
    const double start = headless().now();
    const auto click = [&c] {
      buttonPressed(c.button);
      buttonReleased(c.button);
    };
    if (c.clickAt < 0)
      click();
    else
      headless().at(start + c.clickAt, click);
    playTune("T180 o2 P2 P8 L8 GGG L2 E-");  // 2 s
    EXPECT_NEAR(headless().now() - start, c.lasts, 1e-9);
    mouseReleaseCount();  // taken: the next case starts without it
  }
}

TEST_F(SoundTest, BeepReturnsAtOnce) {
  const double start = headless().now();
  beep(1000, 1);
  EXPECT_EQ(headless().now(), start);
  ASSERT_EQ(headless().sounds().size(), 1u);
  EXPECT_EQ(headless().sounds()[0].text, "beep 1000 1");
}

TEST_F(SoundTest, ClockCountsHundredthsAndEachReadCostsAMillisecond) {
  const double first = secondsSinceMidnight();
  EXPECT_DOUBLE_EQ(first, 28800.0);
  for (int i = 0; i < 9; ++i) secondsSinceMidnight();
  EXPECT_NEAR(secondsSinceMidnight(), 28800.01, 1e-9);
}
