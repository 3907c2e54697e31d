// SPDX-License-Identifier: GPL-3.0-or-later
// The click dispatcher's zones, each tested on its own, in order.
#include "app/shell.h"
#include "puzzle/puzzle.h"
#include "state/panel_layout.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scenario_fixture.h"
#include "tests/support/screen_text.h"

class DispatchTest : public ProgramTest {
 protected:
  void ClickAt(int x, int y) {
    pointerMoved(x, y);
    DispatchClick();
  }
  void ClickAt(Seed at) { ClickAt(at.x, at.y); }
};

// Every corner of every band in both columns chooses its colour; a pixel past a band's edge, the
// gap between the columns and the pixels beside them choose nothing.
TEST_F(DispatchTest, CrayonBandsChooseTheColourAndGapsChooseNothing) {
  auto chosen = [this](int x, int y) {
    State.PaintColour = 1;  // not a crayon colour: shows whether the click chose one
    ClickAt(x, y);
    return State.PaintColour == 1 ? 0 : State.PaintColour;
  };
  for (const CrayonColumn& column : CrayonColumns) {
    const Zone& z = column.zone;
    for (int b = 0; b < 7; ++b) {
      const Band& band = CrayonBands[b];
      for (int x : {z.left, z.right})
        for (int y : {band.top, band.bottom}) EXPECT_EQ(chosen(x, y), column.firstColour + b) << x << "," << y;
      EXPECT_EQ(chosen(z.left - 1, band.top), 0);
      EXPECT_EQ(chosen(z.right + 1, band.bottom), 0);
      EXPECT_EQ(chosen(z.left, band.top - 1), 0);
      EXPECT_EQ(chosen(z.right, band.bottom + 1), 0);
    }
  }
}

TEST_F(DispatchTest, PencilTogglesWithItsIndicator) {
  ClickAt(Middle(PencilZone));
  EXPECT_EQ(State.PencilOn, 1);
  for (int y : PencilLineRows) EXPECT_EQ(countColour(12, 523, y, 559, y), 37);
  ClickAt(PencilZone.left, PencilZone.top);
  EXPECT_EQ(State.PencilOn, 0);
  EXPECT_EQ(countColour(0, 523, 263, 559, 265), 3 * 37);
}

// ABC and 123 change the style and light their own button, but the dots on the screen keep the
// labels they were drawn with until the puzzle is drawn again.
TEST_F(DispatchTest, LabelStyleButtonsLeaveTheDotsAsDrawn) {
  showPicture(std::string(ZINNABY_PICTURES_DIR) + "/startup.pcx", 0);
  drawBox(Frame.left, Frame.top, Frame.right, Frame.bottom, 0);
  FillDotTable();
  DrawDots();
  const auto numbered = areaPixels();
  ClickAt(Middle(AbcZone));
  EXPECT_EQ(State.NumberLabels, 0);
  EXPECT_EQ(pixel(AbcSeeds[3].x, AbcSeeds[3].y), ChosenColour);
  EXPECT_EQ(pixel(NumbersSeed.x, NumbersSeed.y), NotChosenColour);
  EXPECT_TRUE(areaPixels() == numbered) << "the dots were drawn again";
  ClickAt(Middle(LetterDisplayZone));  // the puzzle drawn again: now with letters
  const auto lettered = areaPixels();
  EXPECT_TRUE(lettered != numbered);
  ClickAt(Middle(NumbersZone));
  EXPECT_EQ(State.NumberLabels, 1);
  EXPECT_EQ(pixel(AbcSeeds[3].x, AbcSeeds[3].y), NotChosenColour);
  EXPECT_EQ(pixel(NumbersSeed.x, NumbersSeed.y), ChosenColour);
  EXPECT_TRUE(areaPixels() == lettered) << "the dots were drawn again";
}

TEST_F(DispatchTest, UndoAndClearDoNothingOnAnUnfinishedPuzzle) {
  PaintPattern();
  PixelBlock before(58800);
  saveBlock(28, 23, 429, 307, before);
  ClickAt(Middle(UndoZone));
  ClickAt(Middle(ClearZone));
  EXPECT_EQ(State.ReloadPicture, 0);
  PixelBlock after(58800);
  saveBlock(28, 23, 429, 307, after);
  restoreBlock(28, 23, before, BlockInverse);  // before inverted + after must give 15 everywhere
  for (int y = 23; y <= 307; ++y)
    for (int x = 28; x <= 429; ++x) ASSERT_EQ(readPixel(x, y), 15 - ((x / 7 + y / 5) % 16));
}

TEST_F(DispatchTest, PanelArrowsWrapAndShowTheLetter) {
  struct Case {
    int from, x;
    char expected;
  } cases[] = {{'A', PreviousLetterZone.left, 'Z'},
               {'Z', NextLetterZone.right, 'A'},
               {'K', PreviousLetterZone.right, 'J'},
               {'K', NextLetterZone.left, 'L'}};
  for (const Case& c : cases) {
    State.CurrentLetter = c.from;
    State.LastClickLetter = 7;
    ClickAt(c.x, Middle(PreviousLetterZone).y);
    EXPECT_EQ(State.CurrentLetter, c.expected);
    EXPECT_EQ(CellCharacter(21, 69), std::string(1, c.expected));
    EXPECT_EQ(State.DotTable[1], DotList(c.expected - 'A' + 1)[0]);
    EXPECT_EQ(State.LastClickLetter, 7);  // the panel arrows leave it alone
    EXPECT_EQ(mouseDriver.level, 0);
  }
}

TEST_F(DispatchTest, LetterDisplayRedrawsTheSamePuzzleKeepingTheCount) {
  State.DotsReached = 5;
  State.LastClickLetter = 65;
  PaintPattern();
  ClickAt(Middle(LetterDisplayZone));
  EXPECT_EQ(State.DotsReached, 5);
  EXPECT_EQ(State.LastClickLetter, 65);
  EXPECT_EQ(readPixel(300, 30), 15);
  EXPECT_EQ(readPixel(200, 152), 0);
}

using DispatchScenario = ScenarioTest;

TEST_F(DispatchScenario, TheClickThatClosesTheAboutBoxGoesOnToTheLaterZones) {
  Key(TitleKey, "x");
  Click(12, Middle(AboutZone));
  Click(13, 200, 152);  // closes the box, then tried as a click on dot 1 of A
  EXPECT_EQ(Run(15.5), 3);
  EXPECT_EQ(State.DotsReached, 1);
  EXPECT_EQ(headless.sounds().size(), 1u);
}

TEST_F(DispatchScenario, ClosingTheAboutBoxWithAKeyLeavesTheAboutClickPosition) {
  Key(TitleKey, "x");
  Click(12, Middle(AboutZone));
  Key(13, "a");
  EXPECT_EQ(Run(14), 3);
  EXPECT_EQ(Mouse.MouseX, Middle(AboutZone).x);
  EXPECT_EQ(State.DotsReached, 0);
}

TEST_F(DispatchScenario, TheExitControlEndsTheProgramAfterTheAboutBox) {
  bool aboutShown = false;
  Key(TitleKey, "x");
  Click(12, Middle(ExitZone));
  At(12.5, [&] { aboutShown = CellText(6, 18, 25) == "Version 3.0 is written by"; });
  Key(13, "a");
  EXPECT_EQ(Run(14), 0);
  EXPECT_TRUE(aboutShown);
}

TEST_F(DispatchScenario, TheLastDotShowsTheLettersPictureWithTheFrameIntact) {
  Key(TitleKey, "x");
  ClickDots(12, 'A', 1, 20);
  EXPECT_EQ(Run(12 + 2.5 * 20 + 1), 3);
  EXPECT_EQ(State.PuzzleFinished, 1);
  EXPECT_EQ(State.ReloadPicture, 0);
  EXPECT_EQ(headless.sounds().size(), 20u);
  // Page 1 holds A.pcc as decoded; the frame shows its block (0,0)-(402,286) at (27,22),
  // and the frame line is drawn over it again.
  for (int y = 23; y <= 307; ++y)
    for (int x = 28; x <= 429; ++x) ASSERT_EQ(pixel(x, y), pixel(x - 27, y - 22, 1)) << x << "," << y;
  EXPECT_EQ(countColour(0, 27, 22, 430, 22), 404);
  EXPECT_EQ(countColour(0, 27, 308, 430, 308), 404);
  EXPECT_EQ(countColour(0, 27, 22, 27, 308), 287);
  EXPECT_EQ(countColour(0, 430, 22, 430, 308), 287);
}
