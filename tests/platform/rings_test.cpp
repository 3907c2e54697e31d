// SPDX-License-Identifier: GPL-3.0-or-later
// Rings over the visible page: drawn into it, so a shot has them, and put back before any
// service draws on a page or reads one, so that nothing the program keeps or prints has them.
#include "platform/rings.h"

#include <functional>

#include "platform/gallery_machine.h"
#include "tests/support/machine_fixture.h"

namespace {

class RingsTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) display.pages[0][y * ScreenWidth + x] = uint8_t((x / 3 + y / 2) % 16);
    page = display.pages[0];
  }
  Display::Page page;  // the page without rings
};

TEST_F(RingsTest, ARingIsInTheVisiblePageRoundAtTheLookOfTheScreenAndHidesWithoutATrace) {
  const uint64_t changes = display.visibleChanges;
  showRing(Ring::Hint, 100, 100, 8, 12);
  EXPECT_GT(display.visibleChanges, changes);
  // Two pixels thick across the middle, its rows closer by 187/256: 8 + 2 wide, 6 + 1 high.
  for (int x : {100 - 9, 100 - 8, 100 + 8, 100 + 9}) EXPECT_EQ(pixel(x, 100), 12) << x;
  for (int y : {100 - 6, 100 + 6}) EXPECT_EQ(pixel(100, y), 12) << y;
  EXPECT_EQ(pixel(100 - 7, 100), page[100 * ScreenWidth + 93]);
  EXPECT_EQ(pixel(100 - 10, 100), page[100 * ScreenWidth + 90]);
  EXPECT_EQ(pixel(100, 100), page[100 * ScreenWidth + 100]);
  hideRing(Ring::Hint);
  EXPECT_TRUE(display.pages[0] == page);
}

TEST_F(RingsTest, TwoCrossingRingsHiddenInEitherOrderLeaveThePageAsItWas) {
  for (bool hintFirst : {true, false}) {
    showRing(Ring::Hint, 200, 100, 8, 12);
    showRing(Ring::Scan, 206, 102, 10, 13);
    showRing(Ring::Hint, 202, 100, 8, 12);  // moves
    hideRing(hintFirst ? Ring::Hint : Ring::Scan);
    hideRing(hintFirst ? Ring::Scan : Ring::Hint);
    EXPECT_TRUE(display.pages[0] == page) << hintFirst;
  }
}

// Each service that draws or reads finds the page without the ring, and the ring stays away.
TEST_F(RingsTest, EveryServiceThatDrawsOrReadsFindsThePageWithoutIt) {
  PixelBlock block(58800);
  const struct {
    const char* name;
    std::function<void()> service;
  } services[] = {
      {"readPixel", [] { readPixel(0, 0); }},
      {"saveBlock", [&] { saveBlock(90, 90, 110, 110, block); }},
      {"setPixel", [] { setPixel(0, 0, readPixel(0, 0)); }},
      {"fillBox", [] { fillBox(0, 0, 0, 0, readPixel(0, 0)); }},
      {"floodFill", [] { floodFill(300, 300, 0, -1); }},
      {"printAt", [] { printAt(25, 80, " "); }},
      {"takePicture", [] { takePicture('A'); }},
  };
  for (const auto& s : services) {
    display.pages[0] = page;
    showRing(Ring::Scan, 100, 100, 10, 13);
    s.service();
    const Display::Page drawn = display.pages[0];
    for (int y = 90; y <= 110; ++y)
      for (int x = 88; x <= 112; ++x) ASSERT_EQ(drawn[y * ScreenWidth + x], page[y * ScreenWidth + x]) << s.name;
  }
  // The saved block and the picture taken are the page's own.
  display.pages[0] = page;
  showRing(Ring::Scan, 100, 100, 10, 13);
  saveBlock(90, 90, 110, 110, block);
  fillBox(0, 0, 639, 349, 0);
  restoreBlock(90, 90, block, BlockCopy);
  for (int y = 90; y <= 110; ++y)
    for (int x = 90; x <= 110; ++x) ASSERT_EQ(pixel(x, y), page[y * ScreenWidth + x]);
}

TEST_F(RingsTest, AResetDisplayForgetsTheRings) {
  showRing(Ring::Hint, 100, 100, 8, 12);
  initScreen();
  display.pages[0] = page;
  hideRing(Ring::Hint);  // nothing of the old page is put back
  EXPECT_TRUE(display.pages[0] == page);
}

}  // namespace
