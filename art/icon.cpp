// The program's 64 x 64 desktop icon: a star joined dot to dot and coloured in, and the crayon
// that coloured it, drawn with the platform's primitives on page 0 and written as a PNG.
#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "platform/display.h"
#include "platform/headless/png_writer.h"
#include "platform/machine.h"

namespace {

constexpr int IconSize = 64;

// The star's ten corners, outer and inner in turn, the first at the top.
std::vector<Point> StarCorners(Point centre, double outer, double inner) {
  std::vector<Point> corners;
  for (int k = 0; k < 10; ++k) {
    const double angle = -Pi / 2 + k * Pi / 5, radius = k % 2 == 0 ? outer : inner;
    corners.push_back(
        {int(std::lround(centre.x + radius * std::cos(angle))), int(std::lround(centre.y + radius * std::sin(angle)))});
  }
  return corners;
}

void DrawStar() {
  const Point centre{25, 27};
  const auto corners = StarCorners(centre, 22, 9);
  DrawPolyline(corners, 0, true);
  floodFill(centre.x, centre.y, 14, 0);
  // The dots the child joined, over the lines.
  for (const Point& p : corners) fillBox(p.x - 1, p.y - 1, p.x + 1, p.y + 1, 0);
}

Point Along(Point from, double ux, double uy, double distance, double across = 0) {
  return {int(std::lround(from.x + ux * distance - uy * across)),
          int(std::lround(from.y + uy * distance + ux * across))};
}

// A crayon coming in from the lower right corner towards the star, its tip at the dot it reached.
void DrawCrayon() {
  const Point base{68, 70}, tip{39, 46};
  const double length = std::hypot(tip.x - base.x, tip.y - base.y);
  const double ux = (tip.x - base.x) / length, uy = (tip.y - base.y) / length, half = 6;
  const double shoulder = length - 10;  // where the sharpened tip begins
  const std::vector<Point> body = {Along(base, ux, uy, 0, half), Along(base, ux, uy, shoulder, half),
                                   Along(base, ux, uy, shoulder, -half), Along(base, ux, uy, 0, -half)};
  DrawPolyline(body, 0, true);
  DrawPolyline({body[1], tip, body[2]}, 0);
  const Point inTip = Along(base, ux, uy, shoulder + 3), inBody = Along(base, ux, uy, shoulder / 2);
  floodFill(inTip.x, inTip.y, 4, 0);     // the worn tip, dark red
  floodFill(inBody.x, inBody.y, 12, 0);  // the body, light red
  // The paper wrapper's two black bands.
  for (double at : {14.0, 21.0}) {
    const Point a = Along(base, ux, uy, at, half - 1), b = Along(base, ux, uy, at, 1 - half);
    drawLine(a.x, a.y, b.x, b.y, 0);
  }
}

}  // namespace

bool WriteIcon(const std::string& path) {
  resetMachine();
  initScreen();
  fillBox(0, 0, IconSize - 1, IconSize - 1, 15);
  DrawStar();
  DrawCrayon();
  drawBox(0, 0, IconSize - 1, IconSize - 1, 1);  // last: the crayon runs out under the edge
  std::vector<uint32_t> rgb;
  for (int y = 0; y < IconSize; ++y)
    for (int x = 0; x < IconSize; ++x) rgb.push_back(registerToRgb(StandardPalette[readPixel(x, y)]));
  return writePng(path, IconSize, IconSize, rgb);
}
