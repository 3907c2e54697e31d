// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's words are made only by a voice that works: damaged espeak-ng data stops the
// site's build with one line and status 1, never with a crash or with a sprite of silence.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/damaged_voice_data.h"
#include "tests/tools/replay_runner.h"

namespace {

class SpriteFromDamagedData : public ::testing::TestWithParam<Damage> {};

TEST_P(SpriteFromDamagedData, StopsTheBuildWithOneLine) {
  DamagedVoiceData data(GetParam());
  const std::string name = TestFileName();
  const std::string command =
      std::string(ZINNABY_VOICE_SPRITE) + " en " + name + ".wav " + name + ".json 2>" + name + ".stderr";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  const std::string said = Slurp(name + ".stderr");
  if (GetParam().outcome == Outcome::Speaks) {
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    return;
  }
  EXPECT_EQ(WEXITSTATUS(status), 1) << said;  // a crash in the shell's words is 128 + its signal
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("zinnaby-voice-sprite: ", 0), 0u) << said;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpriteFromDamagedData, ::testing::ValuesIn(KindsOfDamage), DamageName);

}  // namespace
