// SPDX-License-Identifier: GPL-3.0-or-later
// The headless machine's clock: the run stops only after every scheduled action and a grace
// after the last, and a long wait passes at once while the program sees each poll's millisecond.
#include "tests/support/machine_fixture.h"

using HeadlessTest = MachineTest;

namespace {

// Runs the program's part until the machine stops it; the exit code it stops with.
int RunUntilStopped(void (*loop)()) {
  try {
    loop();
  } catch (const ProgramEnded& end) {
    return end.exitCode;
  }
  return -1;
}

}  // namespace

TEST_F(HeadlessTest, ActionsRunAtTheirMomentsDuringATuneAndTheStopWaitsAGraceAfterTheLast) {
  const double start = headless().now();
  double ranAt = 0;
  headless().at(start + 0.5, [&] { ranAt = headless().now(); });
  headless().stopAt(start + 0.6, 1.0);
  playTune("T120 L2 C");  // one second, past the action's moment and the stop's
  EXPECT_DOUBLE_EQ(ranAt, start + 0.5) << "input comes at its moment while a tune sounds";
  EXPECT_DOUBLE_EQ(headless().now(), start + 1);
  EXPECT_EQ(RunUntilStopped([] {
              for (;;) readKey();
            }),
            3);
  EXPECT_DOUBLE_EQ(headless().now(), start + 1.5) << "a second after the action";
}

// Keys and a pointer read in turn, two polls a pass: whole periods pass at once, and a key due at
// an odd millisecond arrives at the mouse poll and is read on the next pass, as poll by poll.
TEST_F(HeadlessTest, ALongWaitPassesAtOnceWithTheSamePollsSeen) {
  struct {
    long passes = 0;
    std::string key;
    double readAt = 0;
  } seen;
  const double start = headless().now();
  headless().stopAt(start + 200000);
  headless().at(start + 100000.001, [] { keyPressed(PcKey{0x1E, false, 0, 'a'}); });
  for (;;) {
    ++seen.passes;
    seen.key = readKey();
    if (!seen.key.empty()) break;
    mouseReleaseCount();
  }
  seen.readAt = headless().now();
  EXPECT_EQ(seen.key, "a");
  EXPECT_NEAR(seen.readAt - start, 100000.002, 1e-6);
  EXPECT_LT(seen.passes, 1000);  // poll by poll it would be 50,000,001 passes
}

// A loop that reads the clock sees every millisecond: its polls never pass whole.
TEST_F(HeadlessTest, AClockReadingLoopIsNeverSkipped) {
  const double start = secondsSinceMidnight();
  long reads = 1;
  while (secondsSinceMidnight() - start < 10) ++reads;
  EXPECT_EQ(reads, 10000);
}
