// SPDX-License-Identifier: GPL-3.0-or-later
// The regions of a rectangle as a fill sees them: pixels 4-connected without crossing the border
// colour. Each region is named by its pixel farthest from the border and the rectangle's edges
// (a chamfer distance), where a pointer sits plainly inside it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/machine.h"

using namespace platform;

namespace {

struct Grid {
  int left, top, width, height;
  int at(int x, int y) const { return y * width + x; }
};

// Chamfer distances (3 along, 4 across) from every pixel to the nearest border pixel, the
// pixels just outside the rectangle counting as border.
std::vector<int> distances(const Grid& g, const std::vector<bool>& isBorder) {
  constexpr int Big = 1 << 28;
  std::vector<int> d(isBorder.size());
  auto get = [&](int x, int y) { return x < 0 || y < 0 || x >= g.width || y >= g.height ? 0 : d[g.at(x, y)]; };
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      int& here = d[g.at(x, y)];
      here = isBorder[g.at(x, y)] ? 0 : Big;
      here = std::min({here, get(x - 1, y) + 3, get(x, y - 1) + 3, get(x - 1, y - 1) + 4, get(x + 1, y - 1) + 4});
    }
  for (int y = g.height - 1; y >= 0; --y)
    for (int x = g.width - 1; x >= 0; --x) {
      int& here = d[g.at(x, y)];
      here = std::min({here, get(x + 1, y) + 3, get(x, y + 1) + 3, get(x + 1, y + 1) + 4, get(x - 1, y + 1) + 4});
    }
  return d;
}

}  // namespace

std::vector<ScreenPoint> fillRegions(int left, int top, int right, int bottom, int border, int smallest) {
  screenStep();
  if (left > right || top > bottom || !onScreen(left, top) || !onScreen(right, bottom))
    callingError("fillRegions", "rectangle is off the screen");
  const Grid g{left, top, right - left + 1, bottom - top + 1};
  std::vector<bool> isBorder(size_t(g.width) * g.height);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) isBorder[g.at(x, y)] = display.activeRow(top + y)[left + x] == border;
  const std::vector<int> depth = distances(g, isBorder);
  // Each region in the order of its first pixel, row by row: its size and its deepest pixel.
  struct Region {
    int size = 0, deepest = 0;
  };
  std::vector<Region> regions;
  std::vector<int> regionOf(isBorder.size(), -1), stack;
  for (int start = 0; start < int(isBorder.size()); ++start) {
    if (isBorder[start] || regionOf[start] >= 0) continue;
    Region region{0, start};
    regionOf[start] = int(regions.size());
    stack.push_back(start);
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      ++region.size;
      if (depth[p] > depth[region.deepest]) region.deepest = p;
      const int x = p % g.width, y = p / g.width;
      for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        if (nx < 0 || ny < 0 || nx >= g.width || ny >= g.height) continue;
        const int n = g.at(nx, ny);
        if (isBorder[n] || regionOf[n] >= 0) continue;
        regionOf[n] = regionOf[start];
        stack.push_back(n);
      }
    }
    regions.push_back(region);
  }
  std::vector<ScreenPoint> points;
  for (const Region& r : regions)
    if (r.size >= smallest) points.push_back({left + r.deepest % g.width, top + r.deepest / g.width});
  return points;
}
