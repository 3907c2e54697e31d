// Drawing helpers shared by the pictures: the letters' dot paths in picture pixels.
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

void DrawPolyline(const std::vector<Point>& points, int colour, bool closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i)
    drawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, colour);
  if (closed && points.size() > 2) drawLine(points.back().x, points.back().y, points[0].x, points[0].y, colour);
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
