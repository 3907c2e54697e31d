// Drawing helpers shared by the pictures: the letters' dot paths in picture pixels.
#include <algorithm>

#include "art/art.h"
#include "puzzle/dot_lists.h"

int DotCount(char letter) { return int(DotList(letter - 'A' + 1).size() / 2); }

Point DotCentre(char letter, int k) {
  const auto& list = DotList(letter - 'A' + 1);
  return {list[2 * (k - 1)] + 4 - 27, list[2 * (k - 1) + 1] + 4 - 22};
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
