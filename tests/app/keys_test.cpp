// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard selection and the hot keys, as the running program serves them.
#include "puzzle/dot_lists.h"
#include "puzzle/puzzle.h"
#include "tests/support/scenario_fixture.h"
#include "tests/support/screen_text.h"

using KeysTest = ScenarioTest;

namespace {

bool TableIs(char letter) {
  const auto& list = DotList(letter - 'A' + 1);
  for (size_t e = 0; e < 100; ++e)
    if (State.DotTable[e + 1] != (e < list.size() ? list[e] : 0)) return false;
  return true;
}

}  // namespace

TEST_F(KeysTest, LettersInEitherCaseSelectTheirPuzzle) {
  std::string shownAfterLower;
  int letterAfterLower = 0;
  Key(TitleKey, "x");
  Key(12, "q");
  At(12.5, [&] {
    shownAfterLower = CellCharacter(21, 69);
    letterAfterLower = State.CurrentLetter;
  });
  Key(13, "Q");
  EXPECT_EQ(Run(14), 3);
  EXPECT_EQ(letterAfterLower, 'Q');
  EXPECT_EQ(shownAfterLower, "Q");
  EXPECT_EQ(State.CurrentLetter, 'Q');
  EXPECT_TRUE(TableIs('Q'));
  EXPECT_EQ(State.LastClickLetter, 0);
  EXPECT_EQ(mouseDriver.level, 0);
}

TEST_F(KeysTest, KeysWithoutALetterSelectNothingAndShowThePointer) {
  Key(TitleKey, "x");
  double t = 12;
  for (const char* key : {"1", "space", "enter", "backspace", "f3", ";", "tab", "up"}) Key(t += 0.2, key);
  EXPECT_EQ(Run(t + 1), 3);
  EXPECT_EQ(State.CurrentLetter, 'A');
  EXPECT_TRUE(TableIs('A'));
  EXPECT_EQ(mouseDriver.level, 0);
}

struct ArrowCase {
  const char* first;
  const char* arrow;
  char expected;
};

class ArrowTest : public ScenarioTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, StepsAndWrapsAround) {
  const ArrowCase& c = GetParam();
  Key(TitleKey, "x");
  Key(12, c.first);
  Key(12.5, c.arrow);
  EXPECT_EQ(Run(13), 3);
  EXPECT_EQ(State.CurrentLetter, c.expected);
  EXPECT_EQ(CellCharacter(LetterDisplayRow, LetterDisplayColumn), std::string(1, c.expected));
  EXPECT_TRUE(TableIs(c.expected));
  EXPECT_EQ(mouseDriver.level, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowTest,
                         ::testing::Values(ArrowCase{"z", "right", 'A'}, ArrowCase{"a", "left", 'Z'},
                                           ArrowCase{"z", "kp6", 'A'}, ArrowCase{"a", "kp4", 'Z'},
                                           ArrowCase{"m", "right", 'N'}, ArrowCase{"m", "kp4", 'L'}),
                         [](const auto& info) { return std::string(info.param.first) + "_" + info.param.arrow; });

// A letter chosen during a dot's tune draws its puzzle after the tune; the click's line belongs
// to the old puzzle and is not drawn over the new one.
TEST_F(KeysTest, AnArrowDuringADotsTuneLeavesTheNewPuzzleAsDrawn) {
  Key(TitleKey, "x");
  ClickDots(12, 'A', 1, 2);  // dot 2's tune sounds from 14.5 to 15.9
  Key(15, "right");
  EXPECT_EQ(Run(16.5), 3);
  EXPECT_EQ(headless.sounds().size(), 2u);
  EXPECT_EQ(State.CurrentLetter, 'B');
  EXPECT_TRUE(TableIs('B'));
  EXPECT_EQ(State.PuzzleFinished, 0);
  // The picture area holds B's fresh puzzle and nothing else: drawing it again changes nothing.
  const std::vector<uint8_t> shown = areaPixels();
  HeadlessBackend after;  // the program has ended; a fresh machine draws on the same pages
  installBackend(after);
  DrawDots();
  EXPECT_TRUE(areaPixels() == shown) << "something was drawn over the new puzzle";
}

TEST_F(KeysTest, WithALockOnTheCursorBlockArrowsSelectNothing) {
  Key(TitleKey, "x");
  At(11.5, [this] { numLock = true; });
  Key(12, "right");
  At(12.5, [this] {
    numLock = false;
    capsLock = true;
  });
  Key(13, "left");
  EXPECT_EQ(Run(13.5), 3);
  EXPECT_EQ(State.CurrentLetter, 'A');
  EXPECT_TRUE(TableIs('A'));
}

TEST_F(KeysTest, KeypadArrowsWorkWhateverNumLockSays) {
  numLock = true;
  Key(TitleKey, "x");
  Key(12, "kp6");
  EXPECT_EQ(Run(12.5), 3);
  EXPECT_EQ(State.CurrentLetter, 'B');
}

TEST_F(KeysTest, F2ThatArrivesDuringATuneTogglesAfterIt) {
  int duringTune = -1;
  Key(TitleKey, "x");
  Click(12, 200, 152);  // dot 1 of A: a two-second tune
  Key(12.5, "f2");
  At(13.0, [&] { duringTune = State.SoundOff; });
  Click(15, 65, 218);  // dot 2 of A, silent now
  EXPECT_EQ(Run(16), 3);
  EXPECT_EQ(duringTune, 0);
  EXPECT_EQ(State.SoundOff, 1);
  EXPECT_EQ(State.DotsReached, 2);
  EXPECT_EQ(headless.sounds().size(), 1u);
}
