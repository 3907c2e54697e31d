// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells a child who cannot read: each dot reached by its label as the dots show
// it, the picture ready with its letter, a letter chosen by key, arrow or the letter display, a
// crayon's colour and the pencil; F2 keeps them from the voice, never from a screen reader.
#include "tests/support/scenario_fixture.h"

namespace {

class AnnounceTest : public ScenarioTest {
 protected:
  // Each sentence a screen reader was told.
  std::vector<std::string> Told() const {
    std::vector<std::string> lines;
    for (const auto& told : headless.toldScreenReader()) lines.push_back(told.sentence);
    return lines;
  }
  // Each word the voice was given, as the sounds list it.
  std::vector<std::string> Said() const {
    std::vector<std::string> words;
    for (const auto& sound : headless.sounds())
      if (sound.text.rfind("say ", 0) == 0) words.push_back(sound.text);
    return words;
  }
};

TEST_F(AnnounceTest, DotsByTheirLabelsAsShownThenThePictureWithItsLetter) {
  Key(TitleKey, "x");
  ClickDots(Playing, 'A', 1, 2);
  Click(16.5, Middle(AbcZone));  // the dots keep their numbers until they are drawn again
  ClickDots(17, 'A', 3, 3);
  Click(19.5, 100, 100);  // a miss tells nothing
  Click(20, Middle(LetterDisplayZone));
  ClickDots(21, 'A', 4, 4);  // drawn again: letters now, and the count kept
  Run(24);
  const std::string of = " of " + std::to_string(DotList(1).size() / 2);
  EXPECT_EQ(Told(), (std::vector<std::string>{"Dot 1" + of, "Dot 2" + of, "Dot 3" + of, "Letter A", "Dot d" + of}));
}

TEST_F(AnnounceTest, TheLastDotTellsThePictureOfItsLetterReady) {
  Key(TitleKey, "x");
  Key(Playing, "c");
  const int dots = int(DotList(3).size() / 2);
  ClickDots(Playing + 0.5, 'C', 1, dots);
  Run(Playing + 2.5 * dots + 2);
  const std::vector<std::string> told = Told();
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[told.size() - 2], "Dot " + std::to_string(dots) + " of " + std::to_string(dots));
  EXPECT_EQ(told.back(), "The picture of C is ready to colour");
}

TEST_F(AnnounceTest, LettersCrayonsAndThePencilAndF2MakesThemQuiet) {
  Options voice;
  voice.voice = true;
  setOptions(voice);
  Key(TitleKey, "x");
  Key(11, "right");                     // B by the arrow key
  Click(11.5, Middle(NextLetterZone));  // C by the panel's arrow
  Key(12, "q");                         // Q by its key
  Click(12.5, CrayonPoint(0, 2));       // colour 4
  Click(13, Middle(PencilZone));
  Key(13.5, "f2");
  Click(14, Middle(PencilZone));
  Run(15);
  const std::vector<std::string> told = Told();
  ASSERT_EQ(told.size(), 6u);
  EXPECT_EQ(told[0], "Letter B");
  EXPECT_EQ(told[1], "Letter C");
  EXPECT_EQ(told[2], "Letter Q");
  EXPECT_EQ(told[3], "Red crayon");
  EXPECT_EQ(told[4], "Pencil on");
  EXPECT_EQ(told[5], "Pencil off");
  EXPECT_EQ(Said(), (std::vector<std::string>{"say en B", "say en C", "say en Q", "say en red", "say en pencil"}));
}

// After F2 a screen reader still hears what happens; the voice says nothing.
TEST_F(AnnounceTest, AfterF2TheScreenReaderIsToldAndTheVoiceIsQuiet) {
  Options voice;
  voice.voice = true;
  setOptions(voice);
  Key(TitleKey, "x");
  Key(11, "f2");
  Click(11.5, CrayonPoint(0, 2));
  Key(12, "b");
  Run(13);
  EXPECT_EQ(Told(), (std::vector<std::string>{"Red crayon", "Letter B"}));
  EXPECT_TRUE(Said().empty()) << Said().front();
}

}  // namespace
