// SPDX-License-Identifier: GPL-3.0-or-later
// The help and about boxes: their text cell by cell, the name highlight and the blue band, the
// wait, and the picture put back exactly.
#include "screens/screens.h"

#include "platform/formats/font.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scenario_fixture.h"
#include "tests/support/screen_text.h"

class BoxTest : public ProgramTest {
 protected:
  // Runs a box with input scheduled after it opens, and returns what the screen showed.
  void CloseAfter(double seconds, std::function<void()> input) {
    headless().at(headless().now() + seconds, std::move(input));
  }
};

TEST_F(BoxTest, HelpTextIsFramedInDoubleLines) {
  const auto lines = HelpText();
  ASSERT_EQ(lines.size(), 19u);
  for (const auto& line : lines) EXPECT_EQ(textCells(line), 49);
  std::string across;
  for (int i = 0; i < 47; ++i) across += "═";
  EXPECT_EQ(lines[0], "╔" + across + "╗");
  EXPECT_EQ(lines[18], "╚" + across + "╝");
  EXPECT_EQ(lines[1], "║" + std::string(11, ' ') + "Zinnaby - Version 3.0" + std::string(15, ' ') + "║");
  EXPECT_EQ(lines[4].substr(0, 48), "║ Change Letter =Left Mouse Click on Red Arrow");
  EXPECT_EQ(lines[17], "║" + std::string(28, ' ') + "Zinnaby" + std::string(12, ' ') + "║");
}

TEST_F(BoxTest, HelpBoxShowsEveryLineAndPutsThePictureBack) {
  PaintPattern();
  PixelBlock before(58800);
  saveBlock(28, 23, 429, 307, before);
  std::vector<std::string> shown;
  int whiteMargin = 0;
  CloseAfter(1, [&] {
    for (int row = 3; row <= 21; ++row) shown.push_back(CellText(row, 5, 49));
    whiteMargin = countColour(15, 28, 23, 429, 27) + countColour(15, 28, 294, 429, 307);
    click(600, 340);  // anywhere closes it
  });
  ShowHelp();
  EXPECT_EQ(shown, HelpText());
  EXPECT_EQ(whiteMargin, 402 * 5 + 402 * 14);
  for (int y = 23; y <= 307; ++y)
    for (int x = 28; x <= 429; ++x) ASSERT_EQ(pixel(x, y), (x / 7 + y / 5) % 16);
  EXPECT_EQ(Mouse.MouseX, 600);  // the closing click's position
}

struct WaitCase {
  const char* name;
  void (*input)();
  bool closes;
};

class WaitTest : public BoxTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, EndsOnALeftReleaseOrAKeyButNotOnARightClick) {
  const double start = headless().now();
  headless().at(start + 1, GetParam().input);
  headless().at(start + 5, [] { keyPressed(PcKey{0x1E, false, 0, 'a'}); });
  WaitClickOrKey();
  EXPECT_NEAR(headless().now() - start, GetParam().closes ? 1 : 5, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Boxes, WaitTest,
                         ::testing::Values(WaitCase{"LeftClick",
                                                    [] {
                                                      pointerMoved(100, 100);
                                                      buttonPressed(0);
                                                      buttonReleased(0);
                                                    },
                                                    true},
                                           WaitCase{"Esc",
                                                    [] {
                                                      keyPressed(PcKey{0x01, false, 0, 27});
                                                    },
                                                    true},
                                           WaitCase{"RightClick",
                                                    [] {
                                                      pointerMoved(100, 100);
                                                      buttonPressed(1);
                                                      buttonReleased(1);
                                                    },
                                                    false},
                                           WaitCase{"LeftPressHeld", [] { buttonPressed(0); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxTest, AboutBoxTextBandAndName) {
  PaintPattern();
  std::string block[22], strip[22];  // the text block's columns 18-42, the strip's 10-48
  int band = 0, name = 0, nameWhite = 0, nameLit = 0;
  CloseAfter(1, [&] {
    for (int row = 5; row <= 21; ++row) {
      block[row] = CellText(row, 18, 25);
      strip[row] = CellText(row, 10, 39);
    }
    // Row 5's top pixel row lies under the band's inner edge: read its cells without it.
    uint8_t* bandEdge = display.pages[0].data() + 56 * ScreenWidth;
    const std::vector<uint8_t> kept(bandEdge, bandEdge + ScreenWidth);
    std::fill(bandEdge + 128, bandEdge + 344, 0);
    block[5] = CellText(5, 18, 25);
    std::copy(kept.begin(), kept.end(), bandEdge);
    // The band: colour 9, five pixels wide, x 124..128 and 343..347, y 52..56 and 195..199.
    band = countColour(9, 124, 52, 347, 199) - countColour(9, 129, 57, 342, 194);
    // Every lit pixel of the name "Ivo Pardle" (row 7, columns 25-34) is light red now.
    const std::string text = "Ivo Pardle";
    for (int i = 0; i < 10; ++i) {
      const font::Glyph& g = font::glyph(char32_t(text[i]));
      for (int line = 0; line < 14; ++line)
        for (int bit = 0; bit < 8; ++bit) {
          const int c = pixel(192 + 8 * i + bit, 84 + line);
          if (g[line] & (0x80 >> bit)) {
            ++nameLit;
            name += c == 12;
          } else {
            nameWhite += c != 0;
          }
        }
    }
    keyPressed(PcKey{0x39, false, 0, ' '});
  });
  ShowAbout();
  // Rows 6-14, columns 18-42: the block's outermost cells lie under the band's inner edge.
  EXPECT_EQ(block[5], std::string(8, ' ') + "Zinnaby" + std::string(10, ' '));
  EXPECT_EQ(block[6], "Version 3.0 is written by");
  EXPECT_EQ(block[7], "       Ivo Pardle        ");
  EXPECT_EQ(block[8], std::string(25, ' '));
  EXPECT_EQ(strip[18], "  Join the dots, then colour them in!  ");
  EXPECT_EQ(strip[21], "  Press any Key or Click Mouse Button  ");
  EXPECT_EQ(band, 224 * 148 - 214 * 138);
  EXPECT_GT(nameLit, 50);
  EXPECT_EQ(name, nameLit);
  EXPECT_EQ(nameWhite, 0);
  for (int y = 23; y <= 307; ++y)
    for (int x = 28; x <= 429; ++x) ASSERT_EQ(pixel(x, y), (x / 7 + y / 5) % 16);
}

using HelpScenario = ScenarioTest;

TEST_F(HelpScenario, F1OverTheAboutBoxLeavesThePictureIntact) {
  bool aboutUnderHelp = false, aboutBack = false;
  Key(TitleKey, "x");
  Click(12, Middle(AboutZone));  // about box
  Key(13, "f1");
  At(13.5, [&] { aboutUnderHelp = CellText(4, 5, 49) == HelpText()[1]; });
  Key(14, "a");  // closes help: the about box is back
  At(14.5, [&] { aboutBack = CellText(6, 18, 25) == "Version 3.0 is written by"; });
  Key(15, "a");  // closes about: the puzzle is back
  EXPECT_EQ(Run(16), 3);
  EXPECT_TRUE(aboutUnderHelp);
  EXPECT_TRUE(aboutBack);
  EXPECT_EQ(pixel(300, 30), 15);
  EXPECT_EQ(pixel(200, 152), 0);
}

TEST_F(HelpScenario, F1PressedWhileHelpIsOpenOpensItOnceMore) {
  int openings = 0;
  bool openAt16 = false;
  Key(TitleKey, "x");
  Key(12, "f1");
  Key(12.5, "f1");
  Key(12.6, "f1");
  Key(13, "a");  // closes; F1 was remembered once: the box opens again
  At(13.5, [&] { openings = CellText(4, 5, 49) == HelpText()[1]; });
  Key(14, "a");  // closes the second opening
  At(15, [&] { openAt16 = CellText(4, 5, 49) == HelpText()[1]; });
  EXPECT_EQ(Run(15.5), 3);
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(openAt16);
}

TEST_F(HelpScenario, AnArrowDuringHelpChangesTheLetterAndClosingPutsBackTheOldArea) {
  Key(TitleKey, "x");
  Key(12, "f1");
  Key(12.5, "right");
  Key(13, "a");
  EXPECT_EQ(Run(13.5), 3);
  EXPECT_EQ(State.CurrentLetter, 'B');
  EXPECT_EQ(State.DotTable[1], 243);
  EXPECT_EQ(pixel(200, 152), 0);   // dot 1 of A: the area as it was when the box opened
  EXPECT_EQ(pixel(247, 109), 15);  // dot 1 of B is not there
  EXPECT_EQ(CellCharacter(21, 69), "B");
}

TEST_F(HelpScenario, EscInTheHelpBoxOnlyClosesIt) {
  Key(TitleKey, "x");
  Key(12, "f1");
  Key(13, "esc");
  EXPECT_EQ(Run(14), 3);
  EXPECT_EQ(pixel(200, 152), 0);
}
