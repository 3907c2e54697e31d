// The page document's layout on papers of every kind, the screen turned as the raster streams
// turn it.
#include "platform/formats/page_document.h"

#include <gtest/gtest.h>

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
  const auto at = [&](int u, int v) { return page.image[size_t(v) * PageDocument::ImageWidth + u]; };
  EXPECT_EQ(at(PageDocument::ImageWidth - 1, 0), 0xFF0000u);  // the screen's top left: the page's top right
  EXPECT_EQ(at(PageDocument::ImageWidth - 1, PageDocument::ImageHeight - 1), 0x00FF00u);
  EXPECT_EQ(at(0, 0), 0x0000FFu);  // the screen's bottom edge runs down the page's left side
  const ShownScreen marked = MarkedScreen();
  const PageDocument full = makePageDocument(marked, {}, PaperA4);
  for (int y = 0; y < ScreenHeight; y += 7)
    for (int x = 0; x < ScreenWidth; x += 5) ASSERT_EQ(full.image[turnedIndex(x, y)], marked.rgb(x, y));
}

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
  for (const auto& p : papers) {
    for (bool withHeader : {false, true}) {
      SCOPED_TRACE(std::string(p.paper) + (withHeader ? ", with header" : ""));
      const PageDocument page =
          makePageDocument(MarkedScreen(), withHeader ? Header : std::vector<std::string>{}, p.size);
      const double left = std::max(p.size.left, 18.0), right = p.size.width - std::max(p.size.right, 18.0);
      const double top = std::max(p.size.top, 18.0), bottom = p.size.height - std::max(p.size.bottom, 18.0);
      EXPECT_NEAR(page.imageWidth / page.imageHeight, 0.75, 1e-9);
      EXPECT_GE(page.imageX, left - 1e-6);
      EXPECT_LE(page.imageX + page.imageWidth, right + 1e-6);
      EXPECT_LE(page.imageY + page.imageHeight, bottom + 1e-6);
      const double firstTop = withHeader ? page.lines[0].baseline - page.lines[0].size : page.imageY;
      EXPECT_GE(firstTop, top - 1e-6);
      // As large as it can be: it touches both sides, or the top and bottom of what is left.
      const bool fillsAcross = page.imageWidth >= right - left - 1e-6;
      const bool fillsDown = page.imageY + page.imageHeight >= bottom - 1e-6 && firstTop <= top + 1e-6;
      EXPECT_TRUE(fillsAcross || fillsDown);
      EXPECT_NEAR(page.imageX - left, right - page.imageX - page.imageWidth, 1e-6);  // centred across
      ASSERT_EQ(page.lines.size(), withHeader ? 3u : 0u);
      for (size_t i = 0; i < page.lines.size(); ++i) {
        EXPECT_EQ(page.lines[i].text, Header[i]);
        EXPECT_NEAR(page.lines[i].x, page.imageX + page.imageWidth / 2, 1e-6);
        EXPECT_LT(page.lines[i].baseline, page.imageY);
        if (i > 0) {
          EXPECT_GT(page.lines[i].baseline, page.lines[i - 1].baseline);
        }
      }
    }
  }
}
