// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing kit shared by the pictures: the letters' dot paths in picture pixels, arcs, filled
// and outlined shapes, and the little things of the scenes.
#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "puzzle/dot_lists.h"

int DotCount(char letter) { return int(DotList(letter - 'A' + 1).size() / 2); }

Point DotCentre(char letter, int k) {
  const auto& list = DotList(letter - 'A' + 1);
  return {list[2 * (k - 1)] + 4 - Frame.left, list[2 * (k - 1) + 1] + 4 - Frame.top};
}

void DrawDotPath(char letter, int first, int last) {
  last = std::min(last, DotCount(letter));
  for (int k = first; k < last; ++k) {
    const Point a = DotCentre(letter, k), b = DotCentre(letter, k + 1);
    drawLine(a.x, a.y, b.x, b.y, 0);
  }
}

void Ring(Place c, double radius) { drawCircle(c.x, c.y, radius, Black); }

void Spot(Point c, int radius) {
  const int ry = std::max(1, int(std::lround(radius * Squash)));
  for (int dy = -ry; dy <= ry; ++dy) {
    const int half = int(std::lround(radius * std::sqrt(1.0 - double(dy * dy) / (ry * ry))));
    drawLine(c.x - half, c.y + dy, c.x + half, c.y + dy, Black);
  }
}

std::vector<Place> ArcPlaces(Place c, double rx, double ry, double from, double to, int steps) {
  if (steps <= 0) steps = std::max(2, int(std::ceil(std::abs(to - from) / 5)));
  std::vector<Place> places;
  for (int i = 0; i <= steps; ++i) {
    const double a = Radians(from + (to - from) * i / steps);
    places.push_back({c.x + rx * std::cos(a), c.y - ry * std::sin(a)});
  }
  return places;
}

std::vector<Point> ArcPoints(Point c, int rx, int ry, double from, double to, int steps) {
  if (steps <= 0) steps = std::max(3, int(std::abs(to - from) / 180 * Pi * std::max(rx, ry) / 4));
  std::vector<Point> points;
  for (const Place& p : ArcPlaces(c, rx, ry, from, to, steps))
    points.push_back({int(std::lround(p.x)), int(std::lround(p.y))});
  return points;
}

void Arc(Point c, int rx, int ry, double from, double to) { Lines(ArcPoints(c, rx, ry, from, to)); }

void Oval(Place c, double rx, double ry) { Lines(ArcPlaces(c, rx, ry, 0, 360)); }

void DrawFlower(int x, int y, int colour, const FlowerShape& shape) {
  drawLine(x, y, x, y + shape.stem, Green);
  for (int a = 0; a < 360; a += 360 / shape.petals) {
    const double r = Radians(a);
    FillEllipse(x + int(std::lround(shape.reachX * std::cos(r))), y - int(std::lround(shape.reachY * std::sin(r))),
                shape.petalRx, shape.petalRy, colour);
  }
  FillEllipse(x, y, shape.heart, shape.heart, Yellow);
}

void DrawTwinkle(int x, int y, int colour, int reach, bool glints) {
  const int up = int(std::lround(reach * Squash));
  drawLine(x - reach, y, x + reach, y, colour);
  drawLine(x, y - up, x, y + up, colour);
  if (!glints) return;
  setPixel(x - 1, y - 1, colour), setPixel(x + 1, y - 1, colour);
  setPixel(x - 1, y + 1, colour), setPixel(x + 1, y + 1, colour);
}

void FillEllipse(int cx, int cy, int rx, int ry, int colour) {
  for (int dy = -ry; dy <= ry; ++dy) {
    const double t = dy / (ry + 0.5);
    const int half = int(std::lround(rx * std::sqrt(std::max(0.0, 1 - t * t))));
    fillBox(cx - half, cy + dy, cx + half, cy + dy, colour);
  }
}

void FillPolygon(const std::vector<Point>& points, int colour) {
  int top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  for (int y = top; y <= bottom; ++y) {
    std::vector<double> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i], b = points[(i + 1) % points.size()];
      if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
        crossings.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      fillBox(std::ceil(crossings[i]), y, std::floor(crossings[i + 1]), y, colour);
  }
}

void OutlinedEllipse(int cx, int cy, int rx, int ry, int colour, int rim) {
  FillEllipse(cx, cy, rx + rim, ry + rim, Black);
  FillEllipse(cx, cy, rx, ry, colour);
}

void OutlinedPolygon(const std::vector<Point>& points, int colour, int rim) {
  FillPolygon(points, colour);
  std::vector<Point> edge = points;
  for (int r = 0; r < rim; ++r) {
    DrawPolyline(edge, Black, true);
    for (Point& p : edge) ++p.x;  // a wider rim: the outline again, a pixel to the right
  }
}
