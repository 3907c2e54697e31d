// SPDX-License-Identifier: GPL-3.0-or-later
// The rings over the visible page: each keeps the pixels it covers, and the rings are put back
// last drawn first, so that two rings that cross leave the page as they found it.
#include "platform/rings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/display.h"
#include "platform/machine.h"
#include "platform/rings_machine.h"

using namespace platform;

namespace {

struct Covered {
  int offset;
  uint8_t colour;
};

struct Shown {
  bool on = false;
  int x = 0, y = 0, radius = 0, colour = 0, page = 0;
  int right = -1, bottom = -1;  // a box's far corner, (x, y) its near one; -1: round
  std::vector<Covered> under;   // the page's pixels before the ring was drawn
  bool operator==(const Shown& o) const {
    return on == o.on && x == o.x && y == o.y && radius == o.radius && colour == o.colour && page == o.page &&
           right == o.right && bottom == o.bottom;
  }
};

std::array<Shown, 2> rings;

Shown& shown(Ring ring) { return rings[ring == Ring::Hint ? 0 : 1]; }

// A screen pixel is 256/187 times as tall as wide at the 4:3 look: the ring's rows are closer.
constexpr double Tall = 256.0 / 187.0;

void plot(Shown& r, int x, int y) {
  if (!onScreen(x, y)) return;
  auto& page = display.pages[r.page];
  const int offset = y * ScreenWidth + x;
  r.under.push_back({offset, page[offset]});
  page[offset] = uint8_t(r.colour);
}

constexpr int BoxThickness = 3;

void draw(Shown& r) {
  if (r.right >= 0) {
    for (int y = r.y; y <= r.bottom; ++y)
      for (int x = r.x; x <= r.right; ++x) {
        const int inside = std::min({x - r.x, r.right - x, y - r.y, r.bottom - y});
        if (inside < BoxThickness) plot(r, x, y);
      }
    return;
  }
  const int rows = int(std::ceil((r.radius + 2) / Tall));
  for (int dy = -rows; dy <= rows; ++dy)
    for (int dx = -r.radius - 2; dx <= r.radius + 2; ++dx) {
      const double distance = std::hypot(double(dx), dy * Tall);
      if (distance >= r.radius && distance < r.radius + 2) plot(r, r.x + dx, r.y + dy);
    }
}

void lift(Shown& r) {
  auto& page = display.pages[r.page];
  for (auto c = r.under.rbegin(); c != r.under.rend(); ++c) page[c->offset] = c->colour;
  r.under.clear();
}

void liftAll() {
  for (auto r = rings.rbegin(); r != rings.rend(); ++r) lift(*r);
}

// The rings still on drawn again in their order; the page shown has changed.
void drawAll() {
  for (Shown& r : rings)
    if (r.on) draw(r);
  ++display.visibleChanges;
  noteWork();
}

void show(Ring ring, const Shown& wanted) {
  Shown& r = shown(ring);
  if (r == wanted) return;
  liftAll();
  r = wanted;
  drawAll();
}

}  // namespace

void showRing(Ring ring, int x, int y, int radius, int colour) {
  stepBoundary();
  if (colour < 0 || colour > 15 || radius < 1 || radius > 100) callingError("showRing", "no such ring");
  show(ring, {true, x, y, radius, colour, display.visiblePage});
}

void showBoxRing(Ring ring, int left, int top, int right, int bottom, int colour) {
  stepBoundary();
  if (colour < 0 || colour > 15 || left < 0 || top < 0 || right >= ScreenWidth || bottom >= ScreenHeight ||
      right - left < 2 * BoxThickness || bottom - top < 2 * BoxThickness)
    callingError("showBoxRing", "no such ring");
  show(ring, {true, left, top, 0, colour, display.visiblePage, right, bottom});
}

void hideRing(Ring ring) {
  stepBoundary();
  Shown& r = shown(ring);
  if (!r.on) return;
  liftAll();
  r.on = false;
  drawAll();
}

void platform::liftRings() {
  if (!rings[0].on && !rings[1].on) return;
  liftAll();
  for (Shown& r : rings) r.on = false;
  drawAll();
}

void platform::forgetRings() { rings = {}; }
