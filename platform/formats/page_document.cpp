// SPDX-License-Identifier: GPL-3.0-or-later
// The page document's layouts: the image as large as the printable part of the paper allows at
// the 4:3 look, the lines above it, the whole centred; the turned screen with its header, or the
// upright picture area in a frame with its letter.
#include "platform/formats/page_document.h"

#include <algorithm>

#include "platform/formats/utf8.h"

namespace {

constexpr double HeaderSize = 12;      // points
constexpr double HeaderLeading = 15;   // from one baseline to the next
constexpr double HeaderGap = 12;       // between the last line and the image
constexpr double LetterSize = 72;      // the colouring sheet's letter
constexpr double LetterGap = 18;       // between the letter's baseline and the frame
constexpr double NameCharacters = 9;   // a letter and a name of this many characters fit at the letter's size
constexpr double FrameLine = 1;        // the colouring sheet's frame, in points
constexpr double SmallestMargin = 18;  // text and picture never run off a borderless sheet

// A screen pixel's width : height at the 4:3 look of the 640 x 350 screen.
constexpr double PixelLook = (4.0 / ScreenWidth) / (3.0 / ScreenHeight);

// The image placed below `linesHeight` of lines, in the printable part of the paper less `rim`
// all round, as large as it fits at width : height = `look`; returns the top of the lines.
double place(PageDocument& page, const Paper& paper, double linesHeight, double look, double rim) {
  const double left = std::max(paper.left, SmallestMargin) + rim, right = std::max(paper.right, SmallestMargin) + rim;
  const double top = std::max(paper.top, SmallestMargin) + rim, bottom = std::max(paper.bottom, SmallestMargin) + rim;
  const double roomWidth = std::max(0.0, paper.width - left - right);
  const double roomHeight = std::max(0.0, paper.height - top - bottom - linesHeight);
  page.width = paper.width;
  page.height = paper.height;
  page.imageWidth = std::min(roomWidth, roomHeight * look);
  page.imageHeight = page.imageWidth / look;
  page.imageX = left + (roomWidth - page.imageWidth) / 2;
  const double blockTop = top + (roomHeight - page.imageHeight) / 2;
  page.imageY = blockTop + linesHeight;
  return blockTop;
}

}  // namespace

PageDocument makePageDocument(const ShownScreen& screen, const std::vector<std::string>& header, const Paper& paper) {
  PageDocument page;
  page.columns = ScreenHeight;
  page.rows = ScreenWidth;
  page.image.resize(size_t(page.columns) * page.rows);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) page.image[turnedIndex(x, y)] = screen.rgb(x, y);
  const double headerHeight = header.empty() ? 0 : header.size() * HeaderLeading + HeaderGap;
  const double blockTop = place(page, paper, headerHeight, (1 / PixelLook) * page.columns / page.rows, 0);
  const double centre = page.imageX + page.imageWidth / 2;
  for (size_t i = 0; i < header.size(); ++i)
    page.lines.push_back({header[i], centre, blockTop + HeaderSize + i * HeaderLeading, HeaderSize});
  return page;
}

PageDocument makeColouringSheet(const ShownScreen& screen, const ScreenArea& area, char letter,
                                const std::string& child, const Paper& paper) {
  PageDocument page;
  page.columns = area.right - area.left + 1;
  page.rows = area.bottom - area.top + 1;
  page.image.reserve(size_t(page.columns) * page.rows);
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x) page.image.push_back(screen.rgb(x, y));
  page.frame = FrameLine;
  const double blockTop = place(page, paper, LetterSize + LetterGap, PixelLook * page.columns / page.rows, FrameLine);
  // A child's name follows the letter, the line smaller where the name is long.
  const std::string text = child.empty() ? std::string(1, letter) : std::string(1, letter) + "  " + child;
  const double size =
      LetterSize * std::min(1.0, NameCharacters / double(std::max<size_t>(1, utf8::decode(text).size())));
  page.lines.push_back({text, page.imageX + page.imageWidth / 2, blockTop + LetterSize, size});
  return page;
}
