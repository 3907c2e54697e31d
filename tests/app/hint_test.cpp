// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in the whole program: after its seconds without a hit the due dot blinks in a ring,
// once a second; nothing that covers the puzzle has it, a miss keeps the wait going, and a hit
// or a new puzzle starts it again.
#include "tests/support/scenario_fixture.h"

namespace {

constexpr int HintColour = 12;

// At a moment, whether the ring shows around the letter's dot k, and why it should or not.
struct Look {
  double at;
  char letter;
  int k;
  bool ring;
  const char* why;
};

class HintScenario : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    Options hint;
    hint.hint = 2;
    setOptions(hint);
  }
  // Schedules the looks; after Run, Check says what each saw.
  void LookAt(const std::vector<Look>& looks) {
    for (const Look& look : looks)
      At(look.at, [this, look] {
        const auto& dots = DotList(look.letter - 'A' + 1);
        const int x = dots[2 * look.k - 2] + 4, y = dots[2 * look.k - 1] + 4;
        const int near = countColour(HintColour, x - 12, y - 12, x + 12, y + 12, 0);
        seen.push_back({near, countColour(HintColour, AreaLeft, AreaTop, AreaRight, AreaBottom, 0) - near});
      });
  }
  void Check(const std::vector<Look>& looks) {
    ASSERT_EQ(seen.size(), looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
      EXPECT_EQ(seen[i].first > 30, looks[i].ring) << looks[i].why << " (" << seen[i].first << " pixels)";
      EXPECT_EQ(seen[i].first == 0, !looks[i].ring) << looks[i].why;
      EXPECT_EQ(seen[i].second, 0) << looks[i].why << ": a ring elsewhere";
    }
  }
  std::vector<std::pair<int, int>> seen;  // the ring's pixels near the dot, and elsewhere
};

TEST_F(HintScenario, TheRingBlinksAroundTheDueDotAndNeverShowsOverABox) {
  Key(TitleKey, "x");  // the puzzle of A from 10.5 s on
  Key(13.8, "f1");
  Key(15.0, "x");  // closes the help box
  const std::vector<Look> looks = {
      {12.3, 'A', 1, false, "before its seconds"}, {12.7, 'A', 1, true, "at its seconds"},
      {13.2, 'A', 1, false, "blinking off"},       {13.7, 'A', 1, true, "and on"},
      {14.7, 'A', 1, false, "over the help box"},  {15.7, 'A', 1, true, "back after the box"},
  };
  LookAt(looks);
  Run(16);
  Check(looks);
}

TEST_F(HintScenario, AMissKeepsTheWaitGoingAHitOrANewPuzzleStartsItAgain) {
  Key(TitleKey, "x");
  Click(11.5, 300, 300);  // a miss
  const auto& a = DotList(1);
  Click(13.0, a[0] + 4, a[1] + 4);  // the hit: its tune lasts 2 s, the wait starts after it
  Key(17.5, "b");
  const std::vector<Look> looks = {
      {12.7, 'A', 1, true, "the miss kept the wait"},
      {16.7, 'A', 2, false, "the hit started it again"},
      {17.2, 'A', 2, true, "dot 2 after its seconds"},
      {19.2, 'B', 2, false, "the new puzzle started it again"},
      {19.7, 'B', 2, true, "B's dot 2: with one dot reached the count goes on"},
  };
  LookAt(looks);
  Run(20);
  Check(looks);
}

}  // namespace
