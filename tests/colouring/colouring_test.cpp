// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring a finished picture: crayon fills, pencil strokes, undo and clear.
#include "colouring/colouring.h"

#include <algorithm>
#include <cmath>

#include "app/shell.h"
#include "platform/presenting/touch.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scenario_fixture.h"

class ColouringTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A finished picture: two closed regions, one holding a grey patch, on white.
    fillBox(28, 23, 429, 307, 15);
    drawBox(100, 100, 200, 200, 0);
    fillBox(120, 120, 130, 130, 7);
    drawBox(250, 100, 300, 150, 0);
    State.PuzzleFinished = 1;
  }
  PixelBlock Area() {
    PixelBlock block(58800);
    saveBlock(28, 23, 429, 307, block);
    return block;
  }
  static bool SameArea(const PixelBlock& a, const PixelBlock& b) {
    restoreBlock(28, 23, a, BlockCopy);
    std::vector<uint8_t> first(display.pages[0].begin(), display.pages[0].end());
    restoreBlock(28, 23, b, BlockCopy);
    return std::equal(first.begin(), first.end(), display.pages[0].begin());
  }
  void Fill(int x, int y, int colour) {
    State.PaintColour = colour;
    Mouse.MouseX = int16_t(x);
    Mouse.MouseY = int16_t(y);
    ColourClick();
  }
};

TEST_F(ColouringTest, ACrayonFillsExactlyTheRegionClicked) {
  Fill(150, 150, 4);
  EXPECT_EQ(countColour(4, 101, 101, 199, 199), 99 * 99);  // the grey patch inside too
  EXPECT_EQ(countColour(0, 100, 100, 200, 200), 400);
  EXPECT_EQ(pixel(275, 125), 15);
  EXPECT_EQ(pixel(50, 50), 15);
  EXPECT_EQ(Mouse.MouseX, 150);
}

TEST_F(ColouringTest, AClickOnBlackChangesNothingButKeepsTheUndoCopy) {
  Fill(150, 150, 4);
  const PixelBlock filled = Area();
  Fill(100, 150, 9);
  EXPECT_TRUE(SameArea(Area(), filled));
  EXPECT_TRUE(SameArea(State.UndoSave, filled));
}

TEST_F(ColouringTest, UndoPutsBackOnlyTheStateBeforeTheLastAction) {
  const PixelBlock start = Area();
  Fill(150, 150, 4);
  const PixelBlock afterFirst = Area();
  Fill(275, 125, 2);
  UndoColouring();
  EXPECT_TRUE(SameArea(Area(), afterFirst));
  UndoColouring();  // the same copy again
  EXPECT_TRUE(SameArea(Area(), afterFirst));
  EXPECT_FALSE(SameArea(Area(), start));
}

TEST_F(ColouringTest, ClearWhitensTheAreaAndAsksForThePicture) {
  Fill(150, 150, 4);
  const PixelBlock beforeFill = State.UndoSave;
  ClearPicture();
  EXPECT_EQ(countColour(15, 28, 23, 429, 307), 402 * 285);
  EXPECT_EQ(State.ReloadPicture, 1);
  UndoColouring();  // clear keeps the undo copy
  EXPECT_TRUE(SameArea(Area(), beforeFill));
}

TEST_F(ColouringTest, PencilSamplesAreClippedToThePictureArea) {
  State.PencilOn = 1;
  const double t = headless().now();
  headless().at(t + 0.01, [] { pointerMoved(28, 23); });
  headless().at(t + 0.05, [] { pointerMoved(200, 60); });
  headless().at(t + 0.10, [] { pointerMoved(429, 307); });
  headless().at(t + 0.15, [] { click(430, 308); });  // ends the stroke on the frame corner
  ColourClick();
  EXPECT_EQ(pixel(28, 23), 0);
  EXPECT_EQ(countColour(0, 27, 22, 28, 23), 3 + 1);  // the frame's own corner pixels and one sample
  EXPECT_EQ(countColour(0, 199, 59, 200, 60), 4);
  EXPECT_EQ(pixel(201, 60), 15);
  EXPECT_EQ(pixel(429, 307), 0);
  EXPECT_EQ(countColour(0, 428, 306, 429, 307), 4);
  EXPECT_EQ(Mouse.MouseX, 430);  // the last sample's position
}

TEST_F(ColouringTest, OnlyALeftReleaseEndsAStrokeAndFastMovesLeaveGaps) {
  State.PencilOn = 1;
  const double t = headless().now();
  headless().at(t + 0.01, [] { pointerMoved(60, 60); });
  headless().at(t + 0.02, [] {
    pointerMoved(80, 60);
    buttonPressed(1);
    buttonReleased(1);
  });
  headless().at(t + 0.03, [] { pointerMoved(90, 60); });
  headless().at(t + 0.04, [] { click(90, 70); });
  ColourClick();
  EXPECT_NEAR(headless().now() - t, 0.04, 0.005);
  EXPECT_EQ(pixel(90, 70), 0);   // the sample of the ending click still draws
  EXPECT_EQ(pixel(70, 60), 15);  // a gap between two samples
  EXPECT_EQ(pixel(60, 60), 0);
  EXPECT_EQ(pixel(80, 60), 0);
}

using ColouringScenario = ScenarioTest;

// The click on the last dot is handed on to a fill in the same dispatch: the fill keeps the joined
// puzzle in the undo copy, which is the screen before that click with its last line added.
TEST_F(ColouringScenario, TheLastDotClickGoesStraightOnToAFill) {
  const Seed last = {DotList(1)[38] + 4, DotList(1)[39] + 4}, previous = {DotList(1)[36] + 4, DotList(1)[37] + 4};
  Key(TitleKey, "x");
  Click(12, CrayonPoint(1, 2));  // crayon 11
  ClickDots(13, 'A', 1, 20);
  std::vector<uint8_t> beforeLastClick;
  At(13 + 2.5 * 19 - 0.1, [&] { beforeLastClick = areaPixels(); });
  EXPECT_EQ(Run(13 + 2.5 * 20 + 1), 3);
  EXPECT_EQ(State.PaintColour, 11);
  ASSERT_EQ(State.UndoSave.width(), AreaRight - AreaLeft + 1) << "no colouring action kept the area";
  HeadlessBackend after;  // the program has ended; a fresh machine puts the copy on the screen
  installBackend(after);
  restoreBlock(AreaLeft, AreaTop, State.UndoSave, BlockCopy);
  const std::vector<uint8_t> kept = areaPixels();
  int added = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == beforeLastClick[i]) continue;
    const int x = AreaLeft + int(i) % (AreaRight - AreaLeft + 1), y = AreaTop + int(i) / (AreaRight - AreaLeft + 1);
    ++added;
    EXPECT_EQ(kept[i], 0) << x << "," << y;
    // On the line from dot 20 to dot 19: within a pixel of the segment.
    const double dx = previous.x - last.x, dy = previous.y - last.y;
    const double t = std::clamp(((x - last.x) * dx + (y - last.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    EXPECT_LE(std::hypot(x - last.x - t * dx, y - last.y - t * dy), 1.0) << x << "," << y;
  }
  EXPECT_GT(added, 20);
}

TEST_F(ColouringScenario, AStrokeEndedOnTheUndoControlIsUndone) {
  Key(TitleKey, "x");
  Click(12, Middle(PencilZone));  // pencil on
  ClickDots(13, 'A', 1, 20);
  const double done = 13 + 2.5 * 20;
  Click(done + 1, 428, 300);  // ends the stroke that the last dot started
  Click(done + 2, 300, 250);  // starts a new stroke on A's picture
  At(done + 2.2, [] { pointerMoved(310, 250); });
  At(done + 2.3, [] { pointerMoved(320, 250); });
  int drawn = 0;
  At(done + 2.4, [&] {
    for (int x : {300, 310, 320}) drawn += pixel(x, 250) == 0 && pixel(x, 250) != pixel(x - 27, 250 - 22, 1);
  });
  Click(done + 2.5, Middle(UndoZone));  // ends it on the undo control, which undoes it
  EXPECT_EQ(Run(done + 3), 3);
  EXPECT_EQ(drawn, 3) << "the stroke did not draw on the picture";
  for (int y = 23; y <= 307; ++y)
    for (int x = 28; x <= 429; ++x) ASSERT_EQ(pixel(x, y), pixel(x - 27, y - 22, 1)) << x << "," << y;
}

TEST_F(ColouringScenario, HelpDuringAStrokeAndTheStrokeGoesOn) {
  Key(TitleKey, "x");
  Click(12, Middle(PencilZone));
  ClickDots(13, 'A', 1, 20);
  const double done = 13 + 2.5 * 20;
  Key(done + 1, "f1");
  Key(done + 2, "a");
  At(done + 2.5, [] { pointerMoved(350, 280); });
  bool drawnAfterHelp = false;
  At(done + 2.9, [&] { drawnAfterHelp = pixel(350, 280) == 0; });
  Click(done + 3, 360, 280);
  EXPECT_EQ(Run(done + 3.5), 3);
  EXPECT_TRUE(drawnAfterHelp);
}

// A finger dragged with the pencil on draws along its way: the drag clicks where it starts
// (the stroke begins), the pointer follows, and its lift clicks again (the stroke ends).
TEST_F(ColouringScenario, ATouchDragDrawsWithThePencil) {
  Key(TitleKey, "x");
  Click(12, 540, 264);
  ClickDots(13, 'A', 1, 20);
  const double done = 13 + 2.5 * 20;
  Click(done + 1, 428, 300);  // ends the stroke that the last dot started
  TouchGesture finger;
  At(done + 2, [&] { finger.start(1, 200, 250); });
  for (int step = 1; step <= 8; ++step) At(done + 2 + 0.05 * step, [&, step] { finger.move(1, 200 + 10 * step, 250); });
  At(done + 2.5, [&] { finger.lift(1, 280, 250); });
  At(done + 2.7, [] { pointerMoved(300, 280); });  // after the lift the pencil no longer follows
  EXPECT_EQ(Run(done + 3), 3);
  for (int x : {200, 230, 240, 250, 260, 270, 280}) {  // 210 is a wobble; at 220 the drag begins
    EXPECT_NE(pixel(x - 27, 250 - 22, 1), 0) << x;     // white on the picture itself
    EXPECT_EQ(pixel(x, 250), 0) << x;
  }
  EXPECT_EQ(pixel(300, 280), pixel(300 - 27, 280 - 22, 1));
  EXPECT_EQ(State.PencilOn, 1);
}
