// SPDX-License-Identifier: GPL-3.0-or-later
// Pages, drawing primitives, blocks, text and the calling errors of the screen services.
#include <gmock/gmock.h>

#include "platform/formats/font.h"
#include "tests/support/machine_fixture.h"

using ::testing::HasSubstr;

using ScreenTest = MachineTest;

TEST_F(ScreenTest, InitScreenGivesTwoBlackPagesAndTheStandardPalette) {
  EXPECT_EQ(countColour(0, 0, 0, 639, 349, 0), 640 * 350);
  EXPECT_EQ(countColour(0, 0, 0, 639, 349, 1), 640 * 350);
  const uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(colourRgb(c), expected[c]) << "colour " << c;
}

TEST_F(ScreenTest, PagesAreIndependentAndSetPagesClearsNothing) {
  setPages(1, 0);
  fillBox(0, 0, 9, 9, 4);
  EXPECT_EQ(pixel(5, 5, 0), 0);
  EXPECT_EQ(pixel(5, 5, 1), 4);
  setPages(0, 0);
  EXPECT_EQ(readPixel(5, 5), 0);
  setPages(1, 1);
  EXPECT_EQ(readPixel(5, 5), 4);
}

TEST_F(ScreenTest, ReadAndSetPixelOffTheScreen) {
  EXPECT_EQ(readPixel(640, 0), -1);
  EXPECT_EQ(readPixel(0, -1), -1);
  EXPECT_EQ(readPixel(0, 350), -1);
  setPixel(640, 10, 15);
  setPixel(-1, 10, 15);
  EXPECT_EQ(countColour(15, 0, 0, 639, 349), 0);
  setPixel(639, 349, 15);
  EXPECT_EQ(readPixel(639, 349), 15);
}

TEST_F(ScreenTest, RealArgumentsRoundHalfToEven) {
  setPixel(2.5, 3.5, 4.5);  // (2, 4) in colour 4
  EXPECT_EQ(pixel(2, 4), 4);
  setPixel(3.5, 0.4999, 13.5);  // (4, 0) in colour 14
  EXPECT_EQ(pixel(4, 0), 14);
}

TEST_F(ScreenTest, LinesIncludeBothEndsAndClip) {
  drawLine(10, 10, 20, 15, 2);
  EXPECT_EQ(pixel(10, 10), 2);
  EXPECT_EQ(pixel(20, 15), 2);
  EXPECT_EQ(countColour(2, 0, 0, 639, 349), 11);  // one pixel per column of the longer axis
  drawLine(-50, 100, 700, 100, 3);                // off-screen parts are skipped
  EXPECT_EQ(countColour(3, 0, 100, 639, 100), 640);
}

TEST_F(ScreenTest, BoxOutlineAndFilledBox) {
  drawBox(30, 20, 27, 22, 5);  // corners in any order
  EXPECT_EQ(countColour(5, 27, 20, 30, 22), 4 + 4 + 2);
  EXPECT_EQ(pixel(28, 21), 0);
  fillBox(100, 100, 102, 101, 6);
  EXPECT_EQ(countColour(6, 99, 99, 103, 102), 6);
}

TEST_F(ScreenTest, CircleIsFlattenedByOneEightySevenOverTwoFiftySix) {
  fillBox(0, 0, 639, 349, 15);
  drawCircle(100, 100, 4, 0);  // 9 pixels wide, 7 high
  int left = 999, right = -1, top = 999, bottom = -1;
  for (int y = 80; y < 120; ++y)
    for (int x = 80; x < 120; ++x)
      if (pixel(x, y) == 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_EQ(right - left + 1, 9);
  EXPECT_EQ(bottom - top + 1, 7);
  EXPECT_EQ(pixel(100, 100), 15);  // an outline only
  floodFill(100, 100, 0, 0);       // and a closed one: the fill stays inside
  EXPECT_EQ(pixel(110, 100), 15);
  EXPECT_EQ(pixel(100, 100), 0);
}

TEST_F(ScreenTest, CallingErrorsNameTheOperationAndWriteNothing) {
  struct Case {
    const char* operation;
    void (*call)();
  } cases[] = {
      {"setPixel", [] { setPixel(1, 1, 16); }},
      {"fillBox", [] { fillBox(0, 0, 5, 5, -1); }},
      {"setPages", [] { setPages(2, 0); }},
      {"printAt", [] { printAt(26, 1, "x"); }},
      {"printAt", [] { printAt(1, 81, "x"); }},
      {"restoreBlock",
       [] {
         PixelBlock block(140);
         saveBlock(0, 0, 14, 8, block);
         restoreBlock(630, 0, block, BlockCopy);
       }},
      {"saveBlock",
       [] {
         PixelBlock block(140);
         saveBlock(0, 0, 15, 9, block);  // 16 x 10 needs 4 + 10 x 4 x 2 = 84: fits, so grow it
         saveBlock(0, 0, 40, 9, block);  // 41 x 10 needs 244
       }},
      {"saveBlock",
       [] {
         PixelBlock block(58800);
         saveBlock(630, 0, 640, 5, block);
       }},
      {"drawCircle", [] { drawCircle(10, 10, -1, 3); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.operation << " accepted a wrong call";
    } catch (const CallingError& error) {
      EXPECT_THAT(error.message, HasSubstr(c.operation));
    }
  }
  EXPECT_EQ(countColour(0, 0, 0, 639, 349), 640 * 350);
}

TEST_F(ScreenTest, BlockCapacityFollowsTheFourPlaneLayout) {
  EXPECT_EQ(PixelBlock::bytesNeeded(403, 287), 58552u);
  PixelBlock area(58800), label(140);
  saveBlock(0, 0, 402, 286, area);
  EXPECT_EQ(area.width(), 403);
  saveBlock(0, 0, 14, 8, label);
  saveBlock(0, 0, 6, 11, label);
  EXPECT_EQ(label.height(), 12);
  EXPECT_THROW(saveBlock(0, 0, 402, 295, area), CallingError);  // 403 x 296 needs 60,612
}

TEST_F(ScreenTest, BlocksRestoreAsSavedOrInverted) {
  for (int x = 0; x < 16; ++x) setPixel(10 + x, 10, x);
  PixelBlock block(200);
  saveBlock(25, 10, 10, 11, block);  // corners in any order
  restoreBlock(100, 50, block, BlockCopy);
  restoreBlock(100, 60, block, BlockInverse);
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(pixel(100 + x, 50), x);
    EXPECT_EQ(pixel(100 + x, 60), 15 - x);
    EXPECT_EQ(pixel(100 + x, 61), 15);
  }
}

TEST_F(ScreenTest, PrintAtWritesWholeCellsAndMovesToTheNextRow) {
  fillBox(0, 0, 639, 349, 4);
  printAt(2, 3, "A ");
  EXPECT_EQ(countColour(4, 16, 14, 31, 27), 0);   // both cells replaced
  EXPECT_EQ(countColour(15, 24, 14, 31, 27), 0);  // the blank is black
  const font::Glyph& a = font::glyph('A');
  for (int row = 0; row < 14; ++row)
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(pixel(16 + bit, 14 + row), (a[row] & (0x80 >> bit)) ? 15 : 0);
  EXPECT_EQ(display.cursorRow, 3);
  EXPECT_EQ(display.cursorColumn, 1);
  printAt(5, 79, "abc");  // passes column 80: on at column 1 of the next row
  EXPECT_GT(countColour(15, 0, 70, 7, 83), 0);
  EXPECT_EQ(display.cursorRow, 7);
}

TEST_F(ScreenTest, PrintNumberPadsWithBlanks) {
  printNumber(2, 2, 5);
  EXPECT_EQ(countColour(15, 8, 14, 15, 27), 0);   // " "
  EXPECT_GT(countColour(15, 16, 14, 23, 27), 0);  // "5"
  EXPECT_EQ(countColour(15, 24, 14, 31, 27), 0);  // " "
  EXPECT_EQ(display.cursorRow, 3);
  EXPECT_EQ(display.cursorColumn, 1);
  printNumber(10, 1, -12);
  EXPECT_GT(countColour(15, 0, 126, 7, 139), 0);  // "-"
  EXPECT_GT(countColour(15, 16, 126, 23, 139), 0);
  EXPECT_EQ(countColour(15, 24, 126, 31, 139), 0);
}

TEST_F(ScreenTest, ClearScreenBlackensTheActivePageOnly) {
  fillBox(0, 0, 639, 349, 9);
  setPages(1, 0);
  fillBox(0, 0, 639, 349, 9);
  printAt(10, 10, "x");
  clearScreen();
  EXPECT_EQ(countColour(0, 0, 0, 639, 349, 1), 640 * 350);
  EXPECT_EQ(countColour(9, 0, 0, 639, 349, 0), 640 * 350);
  EXPECT_EQ(display.cursorRow, 1);
}
