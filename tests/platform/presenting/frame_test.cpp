// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every window presents, worked out apart from any window library: the letterbox and
// its mapping back to screen pixels, the visible page through the palette, the arrow over it.
#include "platform/presenting/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/display.h"

using namespace platform;

namespace {

TEST(Letterbox, LargestCentredFourByThree) {
  struct Case {
    int width, height;
    Letterbox box;
  } cases[] = {
      {1920, 1080, {240, 0, 1440, 1080}},  // wide desktop: bars left and right
      {1280, 1024, {0, 32, 1280, 960}},    // 5:4 desktop: bars above and below
      {960, 720, {0, 0, 960, 720}},       {1366, 768, {171, 0, 1024, 768}}, {800, 1000, {0, 200, 800, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Letterbox box = fitLetterbox(c.width, c.height);
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
    EXPECT_EQ(box.width, c.box.width);
    EXPECT_EQ(box.height, c.box.height);
  }
}

TEST(Letterbox, WindowPositionsMapBackToTheScreenPixelsShownThere) {
  for (const Letterbox box : {fitLetterbox(1920, 1080), fitLetterbox(1280, 1024), fitLetterbox(700, 500)}) {
    SCOPED_TRACE(std::to_string(box.width) + "x" + std::to_string(box.height));
    // The window pixel at the centre of each screen pixel maps back to that pixel.
    for (int sx : {0, 1, 243, 247, 638, 639})
      for (int sy : {0, 1, 105, 109, 348, 349}) {
        const int wx = box.x + int((sx + 0.5) * box.width / ScreenWidth);
        const int wy = box.y + int((sy + 0.5) * box.height / ScreenHeight);
        int x = -1, y = -1;
        windowToScreen(box, wx, wy, x, y);
        EXPECT_EQ(x, sx) << "window " << wx;
        EXPECT_EQ(y, sy) << "window " << wy;
      }
    // The box's corners are the screen's corners; the bars beyond hold the nearest edge.
    int x = -1, y = -1;
    windowToScreen(box, box.x + box.width - 1, box.y + box.height - 1, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 349);
    windowToScreen(box, box.x - 5, box.y + box.height + 5, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 349);
    windowToScreen(box, box.x + box.width + 5, box.y - 5, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 0);
  }
}

// One white screen pixel on black, scaled into windows of several ratios: black bars, the same
// share of the window for every screen pixel, and whole window pixels of pure white inside it.
TEST(Letterbox, ScalingGivesEveryScreenPixelAnEvenSharpShare) {
  const std::pair<int, int> windows[] = {{1280, 960}, {1920, 1080}, {1280, 1024}, {800, 480}, {1366, 768}, {700, 525}};
  const std::pair<int, int> pixels[] = {{0, 0}, {639, 349}, {247, 109}, {320, 175}, {1, 348}};
  for (auto [width, height] : windows) {
    const Letterbox box = fitLetterbox(width, height);
    const double scaleX = double(box.width) / ScreenWidth, scaleY = double(box.height) / ScreenHeight;
    const int pitch = width + 3;  // rows wider than the window
    std::vector<uint32_t> window(size_t(pitch) * height, 0x12345678);
    for (auto [sx, sy] : pixels) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " pixel " + std::to_string(sx) + "," +
                   std::to_string(sy));
      std::vector<uint32_t> frame(size_t(ScreenWidth) * ScreenHeight, 0xFF000000u);
      frame[size_t(sy) * ScreenWidth + sx] = 0xFFFFFFFFu;
      const auto rows = [&](int y, uint32_t* row) { std::copy_n(&frame[size_t(y) * ScreenWidth], ScreenWidth, row); };
      scaleFrame(rows, width, height, window.data(), pitch);
      double covered = 0;
      int white = 0, outside = 0, minX = width, maxX = -1, minY = height, maxY = -1;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const uint32_t p = window[size_t(y) * pitch + x];
          ASSERT_EQ(p >> 24, 0xFFu) << x << "," << y;  // opaque everywhere, bars included
          if ((p & 0xFFFFFF) == 0) continue;
          ASSERT_EQ(p & 0xFF, (p >> 16) & 0xFF);  // grey: a mix of white and black only
          covered += (p & 0xFF) / 255.0;
          white += (p & 0xFFFFFF) == 0xFFFFFF;
          outside += x < box.x || x >= box.x + box.width || y < box.y || y >= box.y + box.height;
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
      }
      EXPECT_EQ(outside, 0);
      EXPECT_NEAR(covered, scaleX * scaleY, 0.02 * scaleX * scaleY + 0.05);
      // Sharp: the mixed edge is at most one window pixel each side, the inside pure white.
      EXPECT_LE(maxX - minX + 1, int(std::ceil(scaleX)) + 1);
      EXPECT_LE(maxY - minY + 1, int(std::ceil(scaleY)) + 1);
      if (scaleX >= 2 && scaleY >= 2) {
        EXPECT_GE(white, int(scaleX - 1) * int(scaleY - 1));
      }
      // The window pixel that maps back to this screen pixel shows it, at least in part.
      int backX = -1, backY = -1;
      windowToScreen(box, box.x + int((sx + 0.5) * scaleX), box.y + int((sy + 0.5) * scaleY), backX, backY);
      EXPECT_EQ(backX, sx);
      EXPECT_EQ(backY, sy);
      EXPECT_NE(window[size_t(box.y + int((sy + 0.5) * scaleY)) * pitch + box.x + int((sx + 0.5) * scaleX)] & 0xFF, 0u);
    }
    EXPECT_EQ(window[size_t(height - 1) * pitch + width], 0x12345678u);  // beyond the row: untouched
  }
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& page : d.pages) page.fill(0);
    d.paletteRegisters = StandardPalette;
  }
  uint32_t at(int x, int y) const { return frame[size_t(y) * ScreenWidth + x]; }
  Display d;
  std::vector<uint32_t> frame;
};

TEST_F(FrameTest, VisiblePageThroughTheCurrentPalette) {
  d.pages[0].fill(1);
  d.pages[1].fill(14);
  d.pages[1][5 * ScreenWidth + 7] = 4;
  d.visiblePage = 1;
  composeFrame(d, false, 0, 0, frame);
  EXPECT_EQ(at(0, 0), 0xFFFFFF55u);  // yellow
  EXPECT_EQ(at(7, 5), 0xFFAA0000u);  // red
  d.paletteRegisters[14] = 0x01;     // colour 14 now shows as blue
  composeFrame(d, false, 0, 0, frame);
  EXPECT_EQ(at(0, 0), 0xFF0000AAu);
}

TEST_F(FrameTest, ArrowOverTheFrameOnlyWhenShownAndNeverInThePage) {
  d.pages[0].fill(15);
  const auto before = d.pages[0];
  composeFrame(d, false, 100, 100, frame);
  for (int y = 100; y < 100 + ArrowHeight; ++y)
    for (int x = 100; x < 100 + ArrowWidth; ++x) ASSERT_EQ(at(x, y), 0xFFFFFFFFu);
  composeFrame(d, true, 100, 100, frame);
  EXPECT_EQ(at(100, 100), 0xFF000000u);  // the hot spot is the tip
  EXPECT_EQ(at(101, 105), 0xFFFFFFFFu);  // white body
  EXPECT_EQ(at(99, 100), 0xFFFFFFFFu);   // nothing left of or above the tip
  EXPECT_EQ(at(100, 99), 0xFFFFFFFFu);
  int black = 0;
  for (int y = 100; y < 100 + ArrowHeight; ++y)
    for (int x = 100; x < 100 + ArrowWidth; ++x) black += at(x, y) == 0xFF000000u;
  EXPECT_GT(black, 30);  // a whole edge, seen on white
  EXPECT_EQ(d.pages[0], before);
}

TEST_F(FrameTest, ArrowEdgeShowsOnBlackAndClipsAtTheScreenEdge) {
  composeFrame(d, true, 634, 340, frame);  // black page, arrow partly off screen
  EXPECT_EQ(at(635, 342), 0xFFFFFFFFu);    // body on black
  EXPECT_EQ(at(634, 340), 0xFF000000u);
  EXPECT_EQ(frame.size(), size_t(ScreenWidth) * ScreenHeight);
}

// pointer-size 2 and 3: every pixel of the arrow a sharp block, the tip still the hot spot, and
// a white edge around the whole arrow that shows on black; nothing else of the frame changes.
TEST_F(FrameTest, ABigPointerIsTheArrowInSharpBlocksWithAWhiteEdge) {
  for (int size : {2, 3}) {
    SCOPED_TRACE(size);
    composeFrame(d, true, 100, 100, frame, size);
    auto arrow = [&](int x, int y) {
      const int col = (x - 100) / size, row = (y - 100) / size;
      return x >= 100 && y >= 100 && col < ArrowWidth && row < ArrowHeight ? ArrowShape[row][col] : '.';
    };
    int edge = 0;
    for (int y = 90; y < 100 + ArrowHeight * size + 10; ++y)
      for (int x = 90; x < 100 + ArrowWidth * size + 10; ++x) {
        bool beside = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) beside = beside || arrow(x + dx, y + dy) != '.';
        const char p = arrow(x, y);
        const uint32_t want = p == 'B' ? 0xFF000000u : p == 'W' || beside ? 0xFFFFFFFFu : 0xFF000000u;
        ASSERT_EQ(at(x, y), want) << x << "," << y;
        edge += p == '.' && beside;
      }
    EXPECT_EQ(at(100, 100), 0xFF000000u) << "the tip at the hot spot";
    EXPECT_EQ(at(99, 99), 0xFFFFFFFFu) << "the white edge round the tip";
    EXPECT_GT(edge, 40 * size);
  }
}

}  // namespace
