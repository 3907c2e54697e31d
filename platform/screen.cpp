// SPDX-License-Identifier: GPL-3.0-or-later
// Pages, palette and the drawing primitives: lines, rectangles, ellipses and single pixels.
// Every operation works on the active page and clips what lies off the screen.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/machine.h"

using namespace platform;

int platform::checkedColour(const char* operation, double colour) {
  int c = roundHalfEven(colour);
  if (c < 0 || c > 15) callingError(operation, "colour " + std::to_string(c) + " is not 0-15");
  return c;
}

namespace {

void plot(int x, int y, uint8_t colour) {
  if (onScreen(x, y)) display.activeRow(y)[x] = colour;
}

void horizontalRun(int x1, int x2, int y, uint8_t colour) {
  if (y < 0 || y >= ScreenHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, ScreenWidth - 1);
  if (x1 <= x2) std::memset(display.activeRow(y) + x1, colour, x2 - x1 + 1);
}

void drew() {
  display.touched();
  noteWork();
}

// Midpoint ellipse with whole-number radii; the outline is 8-connected, so a 4-connected fill
// from the centre cannot leak through it.
void ellipse(int cx, int cy, int rx, int ry, uint8_t colour) {
  auto plot4 = [&](int dx, int dy) {
    plot(cx + dx, cy + dy, colour);
    plot(cx - dx, cy + dy, colour);
    plot(cx + dx, cy - dy, colour);
    plot(cx - dx, cy - dy, colour);
  };
  if (ry == 0 || rx == 0) {
    for (int d = -rx; d <= rx; ++d) plot(cx + d, cy, colour);
    for (int d = -ry; d <= ry; ++d) plot(cx, cy + d, colour);
    return;
  }
  const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
  int x = 0, y = ry;
  double px = 0, py = 2 * rx2 * y;
  plot4(x, y);
  double p = ry2 - rx2 * ry + 0.25 * rx2;
  while (px < py) {
    ++x;
    px += 2 * ry2;
    if (p < 0) {
      p += ry2 + px;
    } else {
      --y;
      py -= 2 * rx2;
      p += ry2 + px - py;
    }
    plot4(x, y);
  }
  p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
  while (y > 0) {
    --y;
    py -= 2 * rx2;
    if (p > 0) {
      p += rx2 - py;
    } else {
      ++x;
      px += 2 * ry2;
      p += rx2 - py + px;
    }
    plot4(x, y);
  }
}

}  // namespace

void initScreen() {
  stepBoundary();
  resetDisplay();
  display.graphicsMode = true;
}

void setPages(double active, double visible) {
  stepBoundary();
  int a = roundHalfEven(active), v = roundHalfEven(visible);
  if (a < 0 || a > 1 || v < 0 || v > 1) callingError("setPages", "page is not 0 or 1");
  if (v != display.visiblePage) ++display.visibleChanges;
  display.activePage = a;
  display.visiblePage = v;
}

void clearScreen() {
  screenStep();
  display.pages[display.activePage].fill(0);
  display.cursorRow = 1;
  display.cursorColumn = 1;
  drew();
}

void drawLine(double x1, double y1, double x2, double y2, double colour) {
  screenStep();
  uint8_t c = checkedColour("drawLine", colour);
  int x = roundHalfEven(x1), y = roundHalfEven(y1);
  const int xEnd = roundHalfEven(x2), yEnd = roundHalfEven(y2);
  const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
  const int sx = x < xEnd ? 1 : -1, sy = y < yEnd ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(x, y, c);
    if (x == xEnd && y == yEnd) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  drew();
}

void drawBox(double x1, double y1, double x2, double y2, double colour) {
  screenStep();
  uint8_t c = checkedColour("drawBox", colour);
  int left = roundHalfEven(x1), top = roundHalfEven(y1);
  int right = roundHalfEven(x2), bottom = roundHalfEven(y2);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  horizontalRun(left, right, top, c);
  horizontalRun(left, right, bottom, c);
  for (int y = top; y <= bottom; ++y) {
    plot(left, y, c);
    plot(right, y, c);
  }
  drew();
}

void fillBox(double x1, double y1, double x2, double y2, double colour) {
  screenStep();
  uint8_t c = checkedColour("fillBox", colour);
  int left = roundHalfEven(x1), top = roundHalfEven(y1);
  int right = roundHalfEven(x2), bottom = roundHalfEven(y2);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int y = std::max(top, 0); y <= std::min(bottom, ScreenHeight - 1); ++y) horizontalRun(left, right, y, c);
  drew();
}

void drawCircle(double cx, double cy, double radius, double colour) {
  screenStep();
  uint8_t c = checkedColour("drawCircle", colour);
  if (!(radius >= 0)) callingError("drawCircle", "radius is negative");
  const int rx = roundHalfEven(std::min(radius, 4096.0));
  const int ry = roundHalfEven(std::min(radius, 4096.0) * 187.0 / 256.0);
  ellipse(roundHalfEven(cx), roundHalfEven(cy), rx, ry, c);
  drew();
}

void setPixel(double x, double y, double colour) {
  screenStep();
  uint8_t c = checkedColour("setPixel", colour);
  int px = roundHalfEven(x), py = roundHalfEven(y);
  if (!onScreen(px, py)) return;
  uint8_t& pixel = display.activeRow(py)[px];
  if (pixel == c) return;
  pixel = c;
  drew();
}

int readPixel(double x, double y) {
  screenStep();
  int px = roundHalfEven(x), py = roundHalfEven(y);
  if (!onScreen(px, py)) return -1;
  return display.activeRow(py)[px];
}
