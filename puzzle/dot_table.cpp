// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the current letter's built-in dot list into the dot table, or a teacher's puzzle's dots.
#include "platform/services.h"
#include "puzzle/dot_lists.h"
#include "puzzle/puzzle.h"
#include "state/program_state.h"

void FillDotTable() {
  const int n = State.CurrentLetter - 64;
  if (n < 1 || n > 26) return;
  State.DotTable.fill(0);
  if (const std::vector<PackDot>* dots = packPuzzleDots(State.CurrentLetter)) {
    // Added (puzzles): the letter's teacher's puzzle stands in for its own.
    State.PackPuzzle = 1;
    for (size_t k = 0; k < dots->size(); ++k) {
      State.DotTable[2 * k + 1] = int16_t((*dots)[k].x);
      State.DotTable[2 * k + 2] = int16_t((*dots)[k].y);
    }
    return;
  }
  State.PackPuzzle = 0;
  const auto& list = DotList(n);
  for (size_t e = 0; e < list.size(); ++e) State.DotTable[e + 1] = list[e];
}
