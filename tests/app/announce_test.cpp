// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells a child who cannot read: each dot reached by its label as the dots show
// it, the picture ready with its letter, a letter chosen by key, arrow or the letter display, a
// crayon's colour and the pencil; F2 marks them as not to be said aloud.
#include "tests/support/scenario_fixture.h"

namespace {

using Kind = Announcement::Kind;

class AnnounceTest : public ScenarioTest {
 protected:
  // Each announcement as one line: kind, label, number, of, and "quiet" when not to be said aloud.
  std::vector<std::string> Told() const {
    static const char* const Kinds[] = {"dot", "picture", "letter", "crayon", "pencil"};
    std::vector<std::string> lines;
    for (const auto& a : headless.announced()) {
      const Announcement& w = a.what;
      lines.push_back(std::string(Kinds[w.kind]) + " " + w.label + " " + std::to_string(w.number) + "/" +
                      std::to_string(w.of) + (w.soundOff ? " quiet" : ""));
    }
    return lines;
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
  const int dots = int(DotList(1).size() / 2);
  const std::string of = "/" + std::to_string(dots);
  EXPECT_EQ(Told(),
            (std::vector<std::string>{"dot 1 1" + of, "dot 2 2" + of, "dot 3 3" + of, "letter A 0/0", "dot d 4" + of}));
}

TEST_F(AnnounceTest, TheLastDotTellsThePictureOfItsLetterReady) {
  Key(TitleKey, "x");
  Key(Playing, "c");
  const int dots = int(DotList(3).size() / 2);
  ClickDots(Playing + 0.5, 'C', 1, dots);
  Run(Playing + 2.5 * dots + 2);
  const std::vector<std::string> told = Told();
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[told.size() - 2],
            "dot " + std::to_string(dots) + " " + std::to_string(dots) + "/" + std::to_string(dots));
  EXPECT_EQ(told.back(), "picture C 0/0");
}

TEST_F(AnnounceTest, LettersCrayonsAndThePencilAndF2MakesThemQuiet) {
  Key(TitleKey, "x");
  Key(11, "right");                     // B by the arrow key
  Click(11.5, Middle(NextLetterZone));  // C by the panel's arrow
  Key(12, "q");                         // Q by its key
  Click(12.5, CrayonPoint(0, 2));
  Click(13, Middle(PencilZone));
  Key(13.5, "f2");
  Click(14, Middle(PencilZone));
  Run(15);
  const std::vector<std::string> told = Told();
  ASSERT_EQ(told.size(), 6u);
  EXPECT_EQ(told[0], "letter B 0/0");
  EXPECT_EQ(told[1], "letter C 0/0");
  EXPECT_EQ(told[2], "letter Q 0/0");
  EXPECT_EQ(told[3], "crayon  " + std::to_string(CrayonColumns[0].firstColour + 2) + "/0");
  EXPECT_EQ(told[4], "pencil  1/0");
  EXPECT_EQ(told[5], "pencil  0/0 quiet");
}

}  // namespace
