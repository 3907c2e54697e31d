// SPDX-License-Identifier: GPL-3.0-or-later
// Added (puzzles): where a teacher's puzzle puts a dot's label. The teacher places the dots
// anywhere, so the seven places beside a dot that the program's own puzzles try may lie across
// the lines the child is to draw. A label goes instead to the first of a ring of places around
// its dot, near ones first, that covers no line from dot to dot, no dot and no label placed
// before it, inside the picture area; where every place covers something, to the one that
// covers least (a label above all, then a dot, then a line).
#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/puzzle.h"
#include "state/program_state.h"

namespace {

struct Box {
  int left, top, right, bottom;  // inclusive
  bool meets(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
};

constexpr int NumberWidth = 15, NumberHeight = 9, LetterWidth = 7, LetterHeight = 12;  // the label blocks
constexpr int Reach[3] = {2, 6, 10};  // the rings of places: pixels between the dot and its label
constexpr int CoversLabel = 100, CoversDot = 10, CoversLine = 1, LeavesArea = 1000;

std::vector<Box> placed;  // the labels of this puzzle so far

int DotCount() {
  int n = 0;
  while (n < 50 && State.DotTable[size_t(2 * n + 1)] > 0) ++n;
  return n;
}

// Whether the segment from (x0, y0) to (x1, y1) passes through the box (Liang and Barsky's clip).
bool Crosses(double x0, double y0, double x1, double y1, const Box& b) {
  double from = 0, to = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - b.left, b.right - x0, y0 - b.top, b.bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      from = std::max(from, t);
    else
      to = std::min(to, t);
    if (from > to) return false;
  }
  return true;
}

int Cost(const Box& box, int n) {
  if (box.left < AreaLeft || box.top < AreaTop || box.right > AreaRight || box.bottom > AreaBottom) return LeavesArea;
  const Box around{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
  int cost = 0;
  for (const Box& label : placed) cost += around.meets(label) ? CoversLabel : 0;
  const auto& t = State.DotTable;
  for (int j = 0; j < n; ++j) {
    const int x = t[size_t(2 * j + 1)], y = t[size_t(2 * j + 2)];
    cost += around.meets({x, y + 1, x + 8, y + 7}) ? CoversDot : 0;
    if (j + 1 < n && Crosses(x + 4, y + 4, t[size_t(2 * j + 3)] + 4, t[size_t(2 * j + 4)] + 4, around))
      cost += CoversLine;
  }
  return cost;
}

}  // namespace

void PlacePackLabel(int i) {
  if (i == 1) placed.clear();
  const int n = DotCount();
  const int cx = State.DotTable[size_t(i)] + 4, cy = State.DotTable[size_t(i) + 1] + 4;
  const int w = State.NumberLabels == 1 ? NumberWidth : LetterWidth,
            h = State.NumberLabels == 1 ? NumberHeight : LetterHeight;
  Box best{};
  int bestCost = -1;
  for (const int reach : Reach) {
    const int right = cx + 5 + reach, left = cx - 5 - reach - w + 1, above = cy - 4 - reach - h + 1,
              below = cy + 4 + reach;
    const int corners[8][2] = {{right, cy - h / 2}, {left, cy - h / 2}, {cx - w / 2, above}, {cx - w / 2, below},
                               {right, above},      {left, above},      {right, below},      {left, below}};
    for (const auto& [x, y] : corners) {
      const Box place{x, y, x + w - 1, y + h - 1};
      const int cost = Cost(place, n);
      if (bestCost < 0 || cost < bestCost) best = place, bestCost = cost;
      if (cost == 0) break;
    }
    if (bestCost == 0) break;
  }
  placed.push_back(best);
  State.LabelPos[1] = int16_t(best.left);
  State.LabelPos[2] = int16_t(best.top);
}

std::string DotLetter(int k) { return std::string(1, k <= 26 ? char('a' + k - 1) : char('A' + k - 27)); }
