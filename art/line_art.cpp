// Black line drawing shared by the letter pictures.
#include "art/line_art.h"

#include <algorithm>
#include <cmath>

void Line(Point a, Point b) { drawLine(a.x, a.y, b.x, b.y, Black); }
void Lines(const std::vector<Point>& points, bool closed) { DrawPolyline(points, Black, closed); }
void Ring(Point c, int radius) { drawCircle(c.x, c.y, radius, Black); }

void Spot(Point c, int radius) {
  // At least 1, since the square of ry is a divisor below: radius 0 would otherwise give 0.
  const int ry = std::max(1, int(std::lround(radius * Squash)));
  for (int dy = -ry; dy <= ry; ++dy) {
    // Half the ellipse's width at this row: radius 5 gives ry 4, so half is 5 at dy 0, 4 at dy 2
    // and 0 at dy 4.
    const int half = int(std::lround(radius * std::sqrt(1.0 - double(dy * dy) / (ry * ry))));
    drawLine(c.x - half, c.y + dy, c.x + half, c.y + dy, Black);
  }
}
