// SPDX-License-Identifier: GPL-3.0-or-later
// A dot's label: the first of seven places around the dot that holds no black pixel, the text
// rendered white on black on the hidden page 1, and put on page 0 inverted, black on white.
#include "platform/services.h"
#include "puzzle/puzzle.h"
#include "state/program_state.h"

namespace {

struct Candidate {
  int dxFrom, dxTo, dyFrom, dyTo;  // tested pixels (x + dx, y + dy), dx outer loop
  int cornerDx, cornerDy;          // where the label block goes
};

constexpr Candidate Candidates[7] = {
    {-1, -10, 0, -7, -15, 0}, {0, 12, 0, -12, 10, 0}, {10, 18, 0, -7, 18, 0},     {10, 24, 0, 7, 21, 7},
    {10, 18, 7, 14, 18, 14},  {0, 10, 7, 14, 10, 14}, {-1, -10, -7, -14, -1, 14},
};

bool HoldsBlack(const Candidate& c, int x, int y) {
  const int dxStep = c.dxTo >= c.dxFrom ? 1 : -1, dyStep = c.dyTo >= c.dyFrom ? 1 : -1;
  for (int dx = c.dxFrom;; dx += dxStep) {
    for (int dy = c.dyFrom;; dy += dyStep) {
      if (readPixel(x + dx, y + dy) == 0) return true;
      if (dy == c.dyTo) break;
    }
    if (dx == c.dxTo) break;
  }
  return false;
}

// When every place holds black, the label goes to the last candidate's corner.
void PlaceLabel(int x, int y) {
  for (const Candidate& c : Candidates) {
    State.LabelPos[1] = int16_t(x + c.cornerDx);
    State.LabelPos[2] = int16_t(y + c.cornerDy);
    if (!HoldsBlack(c, x, y)) return;
  }
}

}  // namespace

void DrawDotLabel(int i) {
  State.PuzzleFinished = 0;
  const int x = State.DotTable[i], y = State.DotTable[i + 1], k = (i + 1) / 2;
  if (State.PackPuzzle == 1)
    PlacePackLabel(i);  // Added (puzzles)
  else
    PlaceLabel(x, y);
  setPages(1, 0);
  fillBox(1, 1, 50, 50, 0);
  if (State.NumberLabels == 1) {
    printNumber(2, 2, k);
    saveBlock(17, 16, 31, 24, State.LabelBuffer);
  } else {
    printAt(2, 2, DotLetter(k));
    saveBlock(9, 15, 15, 26, State.LabelBuffer);
  }
  setPages(0, 0);
  restoreBlock(State.LabelPos[1], State.LabelPos[2], State.LabelBuffer, BlockInverse);
}
