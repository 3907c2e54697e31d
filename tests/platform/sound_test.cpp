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
