// The hint in the whole program: after its seconds without a hit the due dot blinks in a ring,
// once a second; nothing that covers the puzzle has it, a miss keeps the wait going, and a hit
// or a new puzzle starts it again.
#include "tests/support/scenario_fixture.h"

namespace {

constexpr int HintColour = 12;

class HintScenario : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    Options hint;
    hint.hint = 2;
    setOptions(hint);
  }
  void TearDown() override { setOptions(Options{}); }
  // At `moment`, the ring's pixels in the picture area: near the centre of the letter's dot k,
  // and anywhere else.
  void RingAt(double moment, char letter, int k, std::vector<std::pair<int, int>>& seen) {
    At(moment, [&seen, letter, k] {
      const int x = DotList(letter - 'A' + 1)[2 * k - 2] + 4, y = DotList(letter - 'A' + 1)[2 * k - 1] + 4;
      const int all = countColour(HintColour, AreaLeft, AreaTop, AreaRight, AreaBottom, 0);
      const int near = countColour(HintColour, x - 12, y - 12, x + 12, y + 12, 0);
      seen.push_back({near, all - near});
    });
  }
};

TEST_F(HintScenario, TheRingBlinksAroundTheDueDotAndNeverShowsOverABox) {
  Key(TitleKey, "x");  // the puzzle of A from 10.5 s on
  std::vector<std::pair<int, int>> seen;
  for (double t : {12.3, 12.7, 13.2, 13.7}) RingAt(t, 'A', 1, seen);
  Key(13.8, "f1");
  for (double t : {14.2, 14.7}) RingAt(t, 'A', 1, seen);
  Key(15.0, "x");  // closes the help box
  RingAt(15.7, 'A', 1, seen);
  Run(16);
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0].first, 0) << "before its seconds";
  EXPECT_GT(seen[1].first, 30) << "at its seconds";
  EXPECT_EQ(seen[2].first, 0) << "blinking off";
  EXPECT_GT(seen[3].first, 30) << "and on";
  EXPECT_EQ(seen[4].first + seen[5].first, 0) << "over the help box";
  EXPECT_GT(seen[6].first, 30) << "back after the box";
  for (const auto& s : seen) EXPECT_EQ(s.second, 0) << "a ring elsewhere";
}

TEST_F(HintScenario, AMissKeepsTheWaitGoingAHitOrANewPuzzleStartsItAgain) {
  Key(TitleKey, "x");
  std::vector<std::pair<int, int>> seen;
  Click(11.5, 300, 300);  // a miss
  RingAt(12.7, 'A', 1, seen);
  const auto& a = DotList(1);
  Click(13.0, a[0] + 4, a[1] + 4);  // the hit: its tune lasts 2 s
  RingAt(16.7, 'A', 2, seen);       // 2.2 s after: the wait starts after the tune
  RingAt(17.2, 'A', 2, seen);
  Key(17.5, "b");
  RingAt(19.2, 'B', 1, seen);
  RingAt(19.7, 'B', 1, seen);
  Run(20);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_GT(seen[0].first, 30) << "the miss kept the wait";
  EXPECT_EQ(seen[1].first, 0) << "the hit started it again";
  EXPECT_GT(seen[2].first, 30) << "dot 2 shown after its seconds";
  EXPECT_EQ(seen[3].first, 0) << "the new puzzle started it again";
  EXPECT_GT(seen[4].first, 30) << "dot 1 of B";
}

}  // namespace
