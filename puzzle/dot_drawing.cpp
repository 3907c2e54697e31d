// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh puzzle: the white picture area, every dot a black disc, its label beside it, and the
// dot outlines drawn again last because a label block may cover part of a neighbouring dot.
#include "platform/services.h"
#include "puzzle/puzzle.h"
#include "state/program_state.h"

void DrawDots() {
  State.LabelsDrawn = State.NumberLabels;
  State.HintDot = 0;  // the hint waits anew on each puzzle drawn
  mouseHide();
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  const auto& table = State.DotTable;
  for (int i = 1; i <= 99; i += 2) {
    if (table[i] <= 0) continue;
    const int cx = table[i] + 4, cy = table[i + 1] + 4;
    drawCircle(cx, cy, 4, 0);
    floodFill(cx, cy, 0, 0);
  }
  for (int i = 1; i <= 99; i += 2)
    if (table[i] > 0) DrawDotLabel(i);
  for (int i = 1; i <= 99; i += 2) {
    if (table[i] <= 0) continue;
    // Kept: the rings restore a dot's outline that a neighbour's label covered, not its centre.
    for (int radius = 1; radius <= 4; ++radius) drawCircle(table[i] + 4, table[i + 1] + 4, radius, 0);
  }
}
