// The page document's layout: the turned image as large as the printable part of the paper
// allows at 3:4 (the screen's 4:3 look turned), the header lines above it, the whole centred.
#include "platform/formats/page_document.h"

#include <algorithm>

namespace {

constexpr double HeaderSize = 12;        // points
constexpr double HeaderLeading = 15;     // from one baseline to the next
constexpr double HeaderGap = 12;         // between the last line and the image
constexpr double SmallestMargin = 18;    // text and picture never run off a borderless sheet
constexpr double LookRatio = 3.0 / 4.0;  // width : height of the turned screen at the 4:3 look

}  // namespace

PageDocument makePageDocument(const ShownScreen& screen, const std::vector<std::string>& header, const Paper& paper) {
  PageDocument page;
  page.width = paper.width;
  page.height = paper.height;
  page.image.resize(size_t(PageDocument::ImageWidth) * PageDocument::ImageHeight);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) page.image[turnedIndex(x, y)] = screen.rgb(x, y);

  const double left = std::max(paper.left, SmallestMargin), right = std::max(paper.right, SmallestMargin);
  const double top = std::max(paper.top, SmallestMargin), bottom = std::max(paper.bottom, SmallestMargin);
  const double roomWidth = std::max(0.0, paper.width - left - right);
  const double headerHeight = header.empty() ? 0 : header.size() * HeaderLeading + HeaderGap;
  const double roomHeight = std::max(0.0, paper.height - top - bottom - headerHeight);
  page.imageWidth = std::min(roomWidth, roomHeight * LookRatio);
  page.imageHeight = page.imageWidth / LookRatio;
  page.imageX = left + (roomWidth - page.imageWidth) / 2;
  const double blockTop = top + (roomHeight - page.imageHeight) / 2;
  page.imageY = blockTop + headerHeight;
  const double centre = page.imageX + page.imageWidth / 2;
  for (size_t i = 0; i < header.size(); ++i)
    page.lines.push_back({header[i], centre, blockTop + HeaderSize + i * HeaderLeading, HeaderSize});
  return page;
}
