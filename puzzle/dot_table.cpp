// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the current letter's built-in dot list into the dot table.
#include "puzzle/dot_lists.h"
#include "puzzle/puzzle.h"
#include "state/program_state.h"

void FillDotTable() {
  const int n = State.CurrentLetter - 64;
  if (n < 1 || n > 26) return;
  State.DotTable.fill(0);
  const auto& list = DotList(n);
  for (size_t e = 0; e < list.size(); ++e) State.DotTable[e + 1] = list[e];
}
