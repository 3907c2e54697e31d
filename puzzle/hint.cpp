// SPDX-License-Identifier: GPL-3.0-or-later
// Added (hint): when the hint's seconds pass without a hit, the dot that is due blinks in a ring
// once a second until it is hit or the puzzle changes. The main loop asks on every pass, so the
// ring shows only while nothing covers the puzzle; it is never part of the picture.
#include <cmath>

#include "platform/services.h"
#include "puzzle/puzzle.h"
#include "settings/options.h"
#include "state/program_state.h"

namespace {

constexpr int HintRadius = 8, HintColour = 12;  // light red, around the dot and its nearest label

}  // namespace

void ShowHint() {
  const double now = secondsSinceMidnight();
  const int k = DueDot();
  // The wait starts again whenever the dot due changes (a hit) and with every puzzle drawn.
  if (k != State.HintDot) {
    State.HintDot = k;
    State.HintSince = now;
  }
  const double waited = secondsBetween(State.HintSince, now);
  const int x = k <= 50 ? State.DotTable[2 * k - 1] : 0, y = k <= 50 ? State.DotTable[2 * k] : 0;
  const double shownFor = waited - options().hint;
  if (State.PuzzleFinished == 0 && x > 0 && shownFor >= 0 && std::fmod(shownFor, 1.0) < 0.5)
    showRing(Ring::Hint, x + 4, y + 4, HintRadius, HintColour);
  else
    hideRing(Ring::Hint);
}
