// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots: the visible page through the palette, as a PNG file.
#include "platform/headless/png_writer.h"

#include "platform/display.h"
#include "platform/headless/headless_backend.h"

namespace platform {

std::vector<uint32_t> visiblePageRgb() {
  const auto& page = display.pages[display.visiblePage];
  std::vector<uint32_t> rgb(page.size());
  for (size_t i = 0; i < page.size(); ++i) rgb[i] = colourRgb(page[i]);
  return rgb;
}

bool writeScreenshot(const std::string& path) { return writePng(path, ScreenWidth, ScreenHeight, visiblePageRgb()); }

}  // namespace platform
