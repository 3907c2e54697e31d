// The click dispatcher's zones, each tested on its own, in order.
#include "app/shell.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scenario_fixture.h"
#include "tests/support/screen_text.h"

class DispatchTest : public ProgramTest {
 protected:
  void ClickAt(int x, int y) {
    pointerMoved(x, y);
    DispatchClick();
  }
};

TEST_F(DispatchTest, CrayonBandsChooseTheColourAndGapsChooseNothing) {
  struct Case {
    int x, y, colour;
  } cases[] = {{488, 142, 2},  {535, 148, 2},  {500, 160, 3},  {500, 184, 4},  {500, 195, 5},
               {500, 220, 6},  {500, 231, 7},  {500, 256, 8},  {548, 142, 9},  {596, 166, 10},
               {560, 177, 11}, {560, 202, 12}, {560, 213, 13}, {560, 238, 14}, {560, 249, 15},
               {500, 150, 0},  {540, 145, 0},  {500, 257, 0},  {560, 185, 0},  {597, 145, 0}};
  for (const Case& c : cases) {
    State.PaintColour = 1;  // not a crayon colour: shows whether the click chose one
    ClickAt(c.x, c.y);
    EXPECT_EQ(State.PaintColour, c.colour == 0 ? 1 : c.colour) << c.x << "," << c.y;
  }
}

TEST_F(DispatchTest, PencilTogglesWithItsIndicator) {
  ClickAt(540, 264);
  EXPECT_EQ(State.PencilOn, 1);
  EXPECT_EQ(countColour(12, 523, 263, 559, 263), 37);
  EXPECT_EQ(countColour(12, 523, 265, 559, 265), 37);
  ClickAt(517, 261);
  EXPECT_EQ(State.PencilOn, 0);
  EXPECT_EQ(countColour(0, 523, 263, 559, 265), 3 * 37);
}

TEST_F(DispatchTest, LabelStyleButtonsChangeOnlyTheStyle) {
  ClickAt(200, 325);
  EXPECT_EQ(State.NumberLabels, 0);
  ClickAt(300, 330);
  EXPECT_EQ(State.NumberLabels, 1);
}

TEST_F(DispatchTest, UndoAndClearDoNothingOnAnUnfinishedPuzzle) {
  PaintPattern();
  PixelBlock before(58800);
  saveBlock(28, 23, 429, 307, before);
  ClickAt(500, 125);
  ClickAt(560, 125);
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
  } cases[] = {{'A', 480, 'Z'}, {'Z', 600, 'A'}, {'K', 526, 'J'}, {'K', 570, 'L'}};
  for (const Case& c : cases) {
    State.CurrentLetter = c.from;
    State.LastClickLetter = 7;
    ClickAt(c.x, 285);
    EXPECT_EQ(State.CurrentLetter, c.expected);
    EXPECT_EQ(CellCharacter(21, 69), c.expected);
    EXPECT_EQ(State.DotTable[1], DotList(c.expected - 'A' + 1)[0]);
    EXPECT_EQ(State.LastClickLetter, 7);  // the panel arrows leave it alone
    EXPECT_EQ(mouseDriver.level, 0);
  }
}

TEST_F(DispatchTest, LetterDisplayRedrawsTheSamePuzzleKeepingTheCount) {
  State.DotsReached = 5;
  State.LastClickLetter = 65;
  PaintPattern();
  ClickAt(540, 280);
  EXPECT_EQ(State.DotsReached, 5);
  EXPECT_EQ(State.LastClickLetter, 65);
  EXPECT_EQ(readPixel(300, 30), 15);
  EXPECT_EQ(readPixel(200, 152), 0);
}

using DispatchScenario = ScenarioTest;

TEST_F(DispatchScenario, TheClickThatClosesTheAboutBoxGoesOnToTheLaterZones) {
  Key(TitleKey, "x");
  Click(12, 500, 50);   // about
  Click(13, 200, 152);  // closes the box, then tried as a click on dot 1 of A
  EXPECT_EQ(Run(15.5), 3);
  EXPECT_EQ(State.DotsReached, 1);
  EXPECT_EQ(headless.sounds().size(), 1u);
}

TEST_F(DispatchScenario, ClosingTheAboutBoxWithAKeyLeavesTheAboutClickPosition) {
  Key(TitleKey, "x");
  Click(12, 500, 50);
  Key(13, "a");
  EXPECT_EQ(Run(14), 3);
  EXPECT_EQ(Mouse.MouseX, 500);
  EXPECT_EQ(State.DotsReached, 0);
}

TEST_F(DispatchScenario, TheExitControlEndsTheProgramAfterTheAboutBox) {
  bool aboutShown = false;
  Key(TitleKey, "x");
  Click(12, 550, 315);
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
