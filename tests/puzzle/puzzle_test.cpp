// SPDX-License-Identifier: GPL-3.0-or-later
// The dot puzzle: dot tables, drawing with labels, and joining the dots click by click.
#include "puzzle/puzzle.h"

#include <gmock/gmock.h>

#include "platform/formats/font.h"
#include "puzzle/dot_lists.h"
#include "tests/support/program_fixture.h"

using PuzzleTest = ProgramTest;

namespace {

void SelectLetter(char letter) {
  State.CurrentLetter = letter;
  FillDotTable();
}

}  // namespace

TEST_F(PuzzleTest, DotTablesHoldTheBuiltInListsAndNothingBehind) {
  size_t total = 0;
  for (int n = 1; n <= 26; ++n) {
    const auto& list = DotList(n);
    total += list.size() / 2;
    EXPECT_GE(list.size(), 20u);
    EXPECT_LE(list.size(), 52u);
    for (size_t e = 0; e < list.size(); e += 2) {
      EXPECT_TRUE(list[e] >= 31 && list[e] <= 416) << char('A' + n - 1);
      EXPECT_TRUE(list[e + 1] >= 22 && list[e + 1] <= 299) << char('A' + n - 1);
    }
  }
  EXPECT_EQ(total, 450u);
  SelectLetter('Z');
  SelectLetter('K');
  EXPECT_EQ(State.DotTable[1], 196);
  EXPECT_EQ(State.DotTable[2], 59);
  EXPECT_EQ(State.DotTable[40], 115);
  for (int e = 41; e <= 100; ++e) EXPECT_EQ(State.DotTable[e], 0) << e;
  SelectLetter('C');
  EXPECT_EQ(State.DotTable[51], 173);
  EXPECT_EQ(State.DotTable[52], 90);
  EXPECT_EQ(State.DotTable[53], 0);
  State.CurrentLetter = 91;  // outside A..Z: the table stays as it is
  FillDotTable();
  EXPECT_EQ(State.DotTable[51], 173);
}

TEST_F(PuzzleTest, LabelOfDotOneOfAIsABlackOneOnWhite) {
  SelectLetter('A');
  fillBox(28, 23, 429, 307, 15);
  drawCircle(200, 152, 4, 0);
  floodFill(200, 152, 0, 0);
  DrawDotLabel(1);
  EXPECT_EQ(State.LabelPos[1], 181);
  EXPECT_EQ(State.LabelPos[2], 148);
  // The block x 181..195, y 148..156: a "1" (from the font, row 2 column 3 of the cell) on white.
  const font::Glyph& one = font::glyph('1');
  for (int y = 148; y <= 156; ++y)
    for (int x = 181; x <= 195; ++x) {
      const int cellX = x - 181 + 1, row = y - 148 + 2;
      const bool lit = cellX < 8 && (one[row] & (0x80 >> cellX));
      EXPECT_EQ(pixel(x, y), lit ? 0 : 15) << x << "," << y;
    }
  EXPECT_EQ(display.activePage, 0);
  EXPECT_EQ(display.visiblePage, 0);
}

TEST_F(PuzzleTest, LabelOfDotOneOfNGoesBelowTheTopEdge) {
  SelectLetter('N');
  fillBox(28, 23, 429, 307, 15);
  DrawDotLabel(1);
  EXPECT_EQ(State.LabelPos[1], 172);
  EXPECT_EQ(State.LabelPos[2], 36);
}

TEST_F(PuzzleTest, LabelGoesToTheLastCornerWhenEveryPlaceHoldsBlack) {
  SelectLetter('A');
  fillBox(28, 23, 429, 307, 0);
  DrawDotLabel(1);
  EXPECT_EQ(State.LabelPos[1], 195);
  EXPECT_EQ(State.LabelPos[2], 162);
}

TEST_F(PuzzleTest, LetterLabelsAndTwoDigitNumbers) {
  struct Case {
    int numberLabels, dot;
    std::string text;
  } cases[] = {{0, 1, "a"}, {0, 26, "z"}, {1, 9, "9"}, {1, 10, "10"}, {1, 26, "26"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SelectLetter('C');
    State.NumberLabels = c.numberLabels;
    fillBox(28, 23, 429, 307, 15);
    DrawDotLabel(2 * c.dot - 1);
    const int x0 = State.LabelPos[1], y0 = State.LabelPos[2];
    const bool letters = c.numberLabels == 0;
    const int width = letters ? 7 : 15, height = letters ? 12 : 9;
    // Compare the put block with the glyphs of the text, inverted.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int cellX = x + 1, glyphRow = y + (letters ? 1 : 2);
        const size_t index = size_t(cellX / 8);
        const uint8_t code = index < c.text.size() ? uint8_t(c.text[index]) : ' ';
        const bool lit = font::glyph(code)[glyphRow] & (0x80 >> (cellX % 8));
        ASSERT_EQ(pixel(x0 + x, y0 + y), lit ? 0 : 15) << x << "," << y;
      }
  }
}

TEST_F(PuzzleTest, EveryLetterIsDrawnInBothStyles) {
  for (int style : {1, 0}) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      SCOPED_TRACE(std::string(1, letter) + (style ? " numbers" : " letters"));
      State.NumberLabels = style;
      SelectLetter(letter);
      mouseDriver.level = 0;
      State.PuzzleFinished = 1;
      DrawDots();
      EXPECT_EQ(mouseDriver.level, -1);
      EXPECT_EQ(State.PuzzleFinished, 0);
      const int dots = int(DotList(letter - 'A' + 1).size() / 2);
      for (int k = 1; k <= dots; ++k) {
        const int cx = State.DotTable[2 * k - 1] + 4, cy = State.DotTable[2 * k] + 4;
        // A black disc. A neighbour's label block may have covered part of it; the rings drawn
        // last restore these points but not the very centre.
        for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -1}, {0, 1}, {-4, 0}, {4, 0}, {0, -3}, {0, 3}})
          ASSERT_EQ(pixel(cx + dx, cy + dy), 0) << "dot " << k;
      }
      // Beside each dot, within the places its label may take, black glyph pixels that belong
      // to no dot.
      auto onADot = [&](int x, int y) {
        for (int j = 1; j <= dots; ++j)
          if (std::abs(x - State.DotTable[2 * j - 1] - 4) <= 4 && std::abs(y - State.DotTable[2 * j] - 4) <= 3)
            return true;
        return false;
      };
      for (int k = 1; k <= dots; ++k) {
        const int x = State.DotTable[2 * k - 1], y = State.DotTable[2 * k];
        int glyph = 0;
        for (int py = y - 14; py <= y + 23; ++py)
          for (int px = x - 15; px <= x + 36; ++px) glyph += readPixel(px, py) == 0 && !onADot(px, py);
        EXPECT_GT(glyph, 3) << "dot " << k;
      }
      EXPECT_EQ(countColour(0, 27, 22, 430, 22), 404);  // the frame is untouched
    }
  }
}

TEST_F(PuzzleTest, DrawDotsLeavesOnlyDotsAndLabels) {
  SelectLetter('L');
  PaintPattern();
  DrawDots();
  for (int y = 23; y <= 307; ++y)
    for (int x = 28; x <= 429; ++x) ASSERT_TRUE(pixel(x, y) == 0 || pixel(x, y) == 15);
}

class ConnectTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SelectLetter('A');
    DrawDots();
  }
  // Clicks at (x, y) as the dispatcher hands it on: MouseX, MouseY hold the position.
  void ClickAt(int x, int y) {
    Mouse.MouseX = int16_t(x);
    Mouse.MouseY = int16_t(y);
    ConnectDotClick();
  }
  void ClickDot(int k) { ClickAt(State.DotTable[2 * k - 1] + 4, State.DotTable[2 * k] + 4); }
  std::vector<std::string> tunes() {
    std::vector<std::string> out;
    for (const auto& s : headless().sounds()) out.push_back(s.text);
    return out;
  }
};

TEST_F(ConnectTest, HitsInOrderPlayTunesDrawLinesAndFinish) {
  for (int k = 1; k <= 20; ++k) ClickDot(k);
  EXPECT_EQ(State.DotsReached, 20);
  EXPECT_EQ(State.PuzzleFinished, 1);
  EXPECT_EQ(State.ReloadPicture, 1);
  const auto played = tunes();
  ASSERT_EQ(played.size(), 20u);
  for (int k = 1; k <= 20; ++k)
    EXPECT_EQ(played[k - 1], k % 2 ? "tune T180 o2 P2 P8 L8 GGG L2 E-" : "tune T180 o2 P24 P8 L8 FFF L2 D");
  // The line from dot 20 to dot 19: its midpoint is black.
  EXPECT_EQ(pixel((160 + 104) / 2 + 4, (134 + 110) / 2 + 4), 0);
}

TEST_F(ConnectTest, TheHitSquareIsNineByNine) {
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {{204, 156, true}, {196, 148, true}, {205, 150, false}, {200, 157, false}, {195, 150, false}};
  for (const Case& c : cases) {
    State.DotsReached = 0;
    State.LastClickLetter = 0;
    ClickAt(c.x, c.y);
    EXPECT_EQ(State.DotsReached, c.hit ? 1 : 0) << c.x << "," << c.y;
  }
}

TEST_F(ConnectTest, AMissChangesNothingAndTheSameDotIsDueAgain) {
  ClickDot(1);
  PixelBlock before(58800);
  saveBlock(28, 23, 429, 307, before);
  ClickDot(3);  // dot 2 is due
  EXPECT_EQ(State.DotsReached, 1);
  ClickDot(1);  // an already joined dot is a miss too
  EXPECT_EQ(State.DotsReached, 1);
  EXPECT_EQ(tunes().size(), 1u);
  PixelBlock after(58800);
  saveBlock(28, 23, 429, 307, after);
  restoreBlock(28, 23, before, BlockCopy);
  for (int y = 23; y <= 307; ++y)
    for (int x = 28; x <= 429; ++x) ASSERT_EQ(readPixel(x, y), pixel(x, y));
  ClickDot(2);
  EXPECT_EQ(State.DotsReached, 2);
}

TEST_F(ConnectTest, SoundOffStillDrawsTheLine) {
  State.SoundOff = 1;
  ClickDot(1);
  ClickDot(2);
  EXPECT_TRUE(tunes().empty());
  EXPECT_EQ(pixel((196 + 61) / 2 + 4, (148 + 214) / 2 + 4), 0);
}

TEST_F(ConnectTest, ALetterChangeRestartsTheCount) {
  ClickDot(1);
  ClickDot(2);
  ClickDot(3);
  State.LastClickLetter = 0;  // a keyboard selection of B
  SelectLetter('B');
  DrawDots();
  ClickDot(2);  // dot 1 of B is due
  EXPECT_EQ(State.DotsReached, 0);
  ClickDot(1);
  EXPECT_EQ(State.DotsReached, 1);
}

TEST_F(ConnectTest, WithExactlyOneDotReachedTheNewLetterContinuesAtItsDotTwo) {
  ClickDot(1);
  State.LastClickLetter = 0;
  SelectLetter('B');
  DrawDots();
  ClickDot(2);
  EXPECT_EQ(State.DotsReached, 2);
  EXPECT_EQ(pixel((243 + 233) / 2 + 4, (105 + 115) / 2 + 4), 0);  // line from B's dot 2 to its dot 1
}

TEST_F(ConnectTest, RedrawnFinishedPuzzleCompletesOnTheNextClick) {
  for (int k = 1; k <= 20; ++k) ClickDot(k);
  FillDotTable();  // the letter display zone: same letter, counts untouched
  DrawDots();
  EXPECT_EQ(State.PuzzleFinished, 0);
  ClickAt(300, 300);
  EXPECT_EQ(State.PuzzleFinished, 1);
  EXPECT_EQ(State.DotsReached, 20);
}

class BigTargetsTest : public ConnectTest {
 protected:
  void SetUp() override {
    ConnectTest::SetUp();
    Options big;
    big.bigTargets = true;
    setOptions(big);
    State.SoundOff = 1;
  }
  // Whether a click at (x, y) hits dot k when dot k is due.
  bool Hits(int k, int x, int y) {
    State.DotsReached = k - 1;
    State.LastClickLetter = State.CurrentLetter;
    ClickAt(x, y);
    return State.DotsReached == k;
  }
  Seed Centre(int k) const { return {State.DotTable[2 * k - 1] + 4, State.DotTable[2 * k] + 4}; }
};

// A dot far from the others: 25 x 25 pixels around its centre.
TEST_F(BigTargetsTest, ADotAloneHasATwentyFiveSquare) {
  const Seed c = Centre(1);
  for (int d : {-12, 12}) {
    EXPECT_TRUE(Hits(1, c.x + d, c.y + d)) << d;
    EXPECT_FALSE(Hits(1, c.x + d + (d > 0 ? 1 : -1), c.y)) << d;
    EXPECT_FALSE(Hits(1, c.x, c.y + d + (d > 0 ? 1 : -1))) << d;
  }
}

// The closest dots of a letter: no pixel between them hits both, and neither square is smaller
// than the 9 x 9 one.
TEST_F(BigTargetsTest, TwoCloseDotsSquaresDoNotOverlap) {
  const struct {
    char letter;
    int k, j;
  } pairs[] = {{'B', 1, 2}, {'F', 11, 12}, {'A', 14, 15}, {'A', 12, 14}};  // 10, 12, 20 and 19 apart
  for (const auto& p : pairs) {
    SelectLetter(p.letter);
    DrawDots();
    const Seed a = Centre(p.k), b = Centre(p.j);
    int both = 0, onlyA = 0, onlyB = 0;
    for (int y = std::min(a.y, b.y) - 13; y <= std::max(a.y, b.y) + 13; ++y)
      for (int x = std::min(a.x, b.x) - 13; x <= std::max(a.x, b.x) + 13; ++x) {
        const bool hitA = Hits(p.k, x, y), hitB = Hits(p.j, x, y);
        both += hitA && hitB;
        onlyA += hitA;
        onlyB += hitB;
      }
    EXPECT_EQ(both, 0) << p.letter << " " << p.k << " and " << p.j;
    EXPECT_GE(onlyA, 81) << p.letter;
    EXPECT_GE(onlyB, 81) << p.letter;
    for (int d : {-4, 4}) EXPECT_TRUE(Hits(p.k, a.x + d, a.y + d)) << p.letter;
  }
}

// D's dots 8 and 10 lie 7 pixels apart, closer than any other two: their squares stay the 9 x 9
// ones, which overlapped always, since the option never makes a square smaller.
TEST_F(BigTargetsTest, NoSquareIsSmallerThanNineByNine) {
  SelectLetter('D');
  DrawDots();
  const Seed c = Centre(8);
  EXPECT_TRUE(Hits(8, c.x + 4, c.y - 4));
  EXPECT_FALSE(Hits(8, c.x + 5, c.y));
  EXPECT_FALSE(Hits(8, c.x, c.y - 5));
}
