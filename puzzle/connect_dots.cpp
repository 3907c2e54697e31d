// SPDX-License-Identifier: GPL-3.0-or-later
// One click on the unfinished puzzle: a hit on the dot that is due plays its tune and joins it
// to the previous dot; a miss changes nothing; the dot before an empty entry finishes the puzzle.
#include <algorithm>
#include <cstdlib>

#include "platform/services.h"
#include "puzzle/puzzle.h"
#include "settings/options.h"
#include "state/program_state.h"
#include "telling/telling.h"

namespace {

constexpr const char* OddTune = "T180 o2 P2 P8 L8 GGG L2 E-";
constexpr const char* EvenTune = "T180 o2 P24 P8 L8 FFF L2 D";

int DotsInPuzzle() {
  int dots = 0;
  for (int i = 1; i <= 99; i += 2) dots += State.DotTable[i] > 0;
  return dots;
}

// Tells the dot reached by its label as the dots show it, for a child who cannot read it.
void AnnounceDot(int k) {
  const std::string label = State.LabelsDrawn == 1 ? std::to_string(k) : DotLetter(k);
  Announce({Announcement::DotReached, label, k, DotsInPuzzle(), State.SoundOff == 1});
}

// Added for big-targets: the half width of dot k's hit square around its centre, 12 (25 x 25
// pixels) or less than half the way to the nearest other dot, so that no two squares overlap;
// never smaller than the 9 x 9 square.
int BigTargetReach(int k) {
  const auto& table = State.DotTable;
  int nearest = 25;
  for (int j = 1; j <= 50 && table[2 * j - 1] > 0; ++j)
    if (j != k)
      nearest = std::min(
          nearest, std::max(std::abs(table[2 * j - 1] - table[2 * k - 1]), std::abs(table[2 * j] - table[2 * k])));
  return std::max(4, (nearest - 1) / 2);
}

}  // namespace

int DueDot() {
  return State.DotsReached <= 1 || State.LastClickLetter == State.CurrentLetter ? State.DotsReached + 1 : 1;
}

void ConnectDotClick() {
  if (State.DotsReached <= 1) State.LastClickLetter = State.CurrentLetter;
  if (State.LastClickLetter == State.CurrentLetter)
    State.DotsReached += 1;
  else
    State.DotsReached = 1;
  State.LastClickLetter = State.CurrentLetter;
  const int k = State.DotsReached;
  const auto& table = State.DotTable;
  const int x = table.at(2 * k - 1), y = table.at(2 * k);
  const int mx = Mouse.MouseX, my = Mouse.MouseY;
  bool hit = x <= mx && mx <= x + 8 && y <= my && my <= y + 8;
  if (options().bigTargets && x > 0) {
    // Added (big-targets): the square around the dot's centre is larger.
    const int reach = BigTargetReach(k);
    hit = std::abs(mx - (x + 4)) <= reach && std::abs(my - (y + 4)) <= reach;
  }
  if (hit) {
    if (options().hint > 0) hideRing(Ring::Hint);  // Added (hint): the ring goes at the hit, before the tune
    if (State.SoundOff == 0) playTune(k % 2 == 1 ? OddTune : EvenTune);
    // Changed: keys pressed during the tune are served here. A letter chosen that way has drawn a fresh
    // puzzle: this click's line and completion belong to the old one.
    serviceHotKeys();
    if (State.LastClickLetter != State.CurrentLetter) return;
    if (k >= 2) {
      mouseHide();
      drawLine(x + 4, y + 4, table[2 * k - 3] + 4, table[2 * k - 2] + 4, 0);
      mouseShow();
    }
    AnnounceDot(k);
  } else {
    State.DotsReached = k - 1;
  }
  if (table.at(2 * State.DotsReached + 1) == 0) {
    State.ReloadPicture = 1;
    State.PuzzleFinished = 1;
    Announce({Announcement::PictureReady, std::string(1, char(State.CurrentLetter)), 0, 0, State.SoundOff == 1});
  }
}
