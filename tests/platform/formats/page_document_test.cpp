// SPDX-License-Identifier: GPL-3.0-or-later
// The page document's layouts on papers of every kind: the screen turned as the raster streams
// turn it, and the colouring sheet's picture area upright.
#include "platform/formats/page_document.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/marked_screen.h"

namespace {

const std::vector<std::string> Header = {"Zinnaby", "Version 3.0", "by Ivo Pardle"};

}  // namespace

TEST(PageDocument, TheScreenIsTurnedWithItsLeftEdgeAlongTheTop) {
  ShownScreen screen;
  screen.palette = {0, 0xFF0000, 0x00FF00, 0x0000FF};
  screen.pixels[0] = 1;                                 // top left: red
  screen.pixels[ScreenWidth - 1] = 2;                   // top right: green
  screen.pixels[(ScreenHeight - 1) * ScreenWidth] = 3;  // bottom left: blue
  const PageDocument page = makePageDocument(screen, {}, PaperA4);
  const auto at = [&](int u, int v) { return page.image[size_t(v) * ScreenHeight + u]; };
  EXPECT_EQ(at(ScreenHeight - 1, 0), 0xFF0000u);  // the screen's top left: the page's top right
  EXPECT_EQ(at(ScreenHeight - 1, ScreenWidth - 1), 0x00FF00u);
  EXPECT_EQ(at(0, 0), 0x0000FFu);  // the screen's bottom edge runs down the page's left side
  const ShownScreen marked = MarkedScreen();
  const PageDocument full = makePageDocument(marked, {}, PaperA4);
  for (int y = 0; y < ScreenHeight; y += 7)
    for (int x = 0; x < ScreenWidth; x += 5) ASSERT_EQ(full.image[turnedIndex(x, y)], marked.rgb(x, y));
}

// The picture area (28,23)-(429,307) of the screen.
const ScreenArea Area{28, 23, 429, 307};

TEST(PageDocument, TheColouringSheetIsThePictureAreaUpright) {
  const ShownScreen marked = MarkedScreen();
  const PageDocument sheet = makeColouringSheet(marked, Area, 'G', "", PaperA4);
  ASSERT_EQ(sheet.columns, 402);
  ASSERT_EQ(sheet.rows, 285);
  for (int y = Area.top; y <= Area.bottom; y += 3)
    for (int x = Area.left; x <= Area.right; x += 2)
      ASSERT_EQ(sheet.image[size_t(y - Area.top) * sheet.columns + (x - Area.left)], marked.rgb(x, y)) << x << "," << y;
  ASSERT_EQ(sheet.lines.size(), 1u);
  EXPECT_EQ(sheet.lines[0].text, "G");
  EXPECT_GT(sheet.frame, 0);
}

// Each layout on papers of every kind: the image as large as the printable part allows at the
// look the screen has, its frame inside that part too, centred across, the lines above it.
TEST(PageDocument, TheImageFillsThePrintablePartAtTheLookOfTheScreen) {
  const struct {
    const char* paper;
    Paper size;
  } papers[] = {
      {"A4", PaperA4},
      {"Letter", PaperLetter},
      {"Letter with a printer's margins", {612, 792, 18, 36, 18, 36}},
      {"borderless Letter", {612, 792, 0, 0, 0, 0}},
      {"landscape A4", {PaperA4.height, PaperA4.width, 36, 36, 36, 36}},
      {"a postcard", {288, 432, 12, 12, 12, 12}},
  };
  // The picture area's 402 x 285 pixels at the 4:3 look of 640 x 350 pixels.
  const double sheetLook = (402.0 / 640 * 4) / (285.0 / 350 * 3);
  const struct {
    const char* layout;
    std::function<PageDocument(const Paper&)> make;
    double look;  // width : height on the paper
    std::vector<std::string> lines;
  } layouts[] = {
      {"the screen", [](const Paper& p) { return makePageDocument(MarkedScreen(), {}, p); }, 0.75, {}},
      {"the screen with its header", [](const Paper& p) { return makePageDocument(MarkedScreen(), Header, p); }, 0.75,
       Header},
      {"the colouring sheet",
       [](const Paper& p) { return makeColouringSheet(MarkedScreen(), Area, 'K', "", p); },
       sheetLook,
       {"K"}},
  };
  for (const auto& p : papers) {
    for (const auto& l : layouts) {
      SCOPED_TRACE(std::string(l.layout) + " on " + p.paper);
      const PageDocument page = l.make(p.size);
      const double left = std::max(p.size.left, 18.0), right = p.size.width - std::max(p.size.right, 18.0);
      const double top = std::max(p.size.top, 18.0), bottom = p.size.height - std::max(p.size.bottom, 18.0);
      EXPECT_NEAR(page.imageWidth / page.imageHeight, l.look, 1e-9);
      EXPECT_GE(page.imageX - page.frame, left - 1e-6);
      EXPECT_LE(page.imageX + page.imageWidth + page.frame, right + 1e-6);
      EXPECT_LE(page.imageY + page.imageHeight + page.frame, bottom + 1e-6);
      const double firstTop = l.lines.empty() ? page.imageY - page.frame : page.lines[0].baseline - page.lines[0].size;
      EXPECT_GE(firstTop, top - 1e-6);
      // As large as it can be: it touches both sides, or the top and bottom of what is left.
      const bool fillsAcross = page.imageWidth + 2 * page.frame >= right - left - 1e-6;
      const bool fillsDown =
          page.imageY + page.imageHeight + page.frame >= bottom - 1e-6 && firstTop <= top + page.frame + 1e-6;
      EXPECT_TRUE(fillsAcross || fillsDown);
      EXPECT_NEAR(page.imageX - left, right - page.imageX - page.imageWidth, 1e-6);  // centred across
      ASSERT_EQ(page.lines.size(), l.lines.size());
      for (size_t i = 0; i < page.lines.size(); ++i) {
        EXPECT_EQ(page.lines[i].text, l.lines[i]);
        EXPECT_NEAR(page.lines[i].x, page.imageX + page.imageWidth / 2, 1e-6);
        EXPECT_LT(page.lines[i].baseline, page.imageY - page.frame);
        if (i > 0) {
          EXPECT_GT(page.lines[i].baseline, page.lines[i - 1].baseline);
        }
      }
    }
  }
}
