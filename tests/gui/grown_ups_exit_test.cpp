// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's exit from a kiosk, key by key in its own time: Ctrl+Shift+Q, every key up, one
// more key; or the chord held two seconds alone. A slap's keys pass to nobody and end nothing.
#include "platform/sdl/grown_ups_exit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace platform;

namespace {

using Clock = GrownUpsExit::Clock;

struct Keys {
  const char* script;  // "+C" Ctrl down, "-C" up (S Shift, Q, any other letter); "@2" at 2 s
  const char* asks;    // the presses that asked for the end, by letter
  const char* passes;  // the presses that reached the program
  bool taken;          // whether the end is taken at the script's end
  const char* what;
};

class GrownUpsExitTest : public ::testing::TestWithParam<Keys> {};

TEST_P(GrownUpsExitTest, TakesTheEndOnlyAfterTheChordAndAKeyOnceAllAreUpOrAHold) {
  const Keys keys = GetParam();
  GrownUpsExit exit;
  const Clock::time_point start{};
  Clock::time_point now = start;
  std::string asks, passes;
  std::istringstream steps(keys.script);
  for (std::string step; steps >> step;) {
    const char key = step[1];
    if (step[0] == '@') {
      now =
          start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::stod(step.substr(1))));
      if (exit.heldLongEnough(now)) asks += '@';
    } else if (step[0] == '+') {
      const bool part = key == 'C' || key == 'S' || key == 'Q';
      switch (exit.pressed(key, key == 'Q', part, now)) {
        case GrownUpsExit::Press::AsksForTheEnd: asks += key; break;
        case GrownUpsExit::Press::Passes: passes += key; break;
        case GrownUpsExit::Press::Swallowed: break;
      }
    } else {
      exit.released(key);
    }
  }
  EXPECT_EQ(asks, keys.asks) << keys.what;
  EXPECT_EQ(passes, keys.passes) << keys.what;
  EXPECT_EQ(exit.endTaken(), keys.taken) << keys.what;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, GrownUpsExitTest,
    ::testing::Values(Keys{"+C +S +Q -Q -S -C +X", "Q", "CSX", true, "the grown-up's exit"},
                      Keys{"+C +S +Q -Q -S -C", "Q", "CS", false, "no key after the chord"},
                      Keys{"+S +C +Q +A -A -Q -C -S +X", "Q", "SCX", false, "one slap, then a key"},
                      Keys{"+A +C +S +Q -Q -S -C -A +X", "Q", "ACSX", false, "a slap whose A came first"},
                      Keys{"+C +S +Q -Q +X -X -S -C +Y", "Q", "CSY", false, "a key before every key was up"},
                      Keys{"+C +S +Q -Q +Q -Q -S -C +X", "Q", "CSX", true, "a second Q asks nothing more"},
                      Keys{"+C +S +Q @1.9 -Q -S -C", "Q", "CS", false, "held, but not long enough"},
                      Keys{"+C +S +Q @2", "Q@", "CS", true, "held two seconds"},
                      Keys{"+C +S +Q @1 -Q +Q @3", "Q", "CS", false, "a hold let go of"},
                      Keys{"+C +S +Q +A @3", "Q", "CS", false, "held with another key"}));

}  // namespace
