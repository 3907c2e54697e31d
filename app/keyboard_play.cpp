// SPDX-License-Identifier: GPL-3.0-or-later
// Added (keyboard-play, scan): the pointer goes from target to target. The targets are the dots
// of the puzzle in their places on the screen, row by row and left to right (not in the order of
// their numbers: finding the next number stays the child's task), or on a finished picture one
// point inside each region a fill would colour; then the panel's controls. Tab and Shift+Tab
// step by hand, the scan steps by itself; Space, Enter or the switch click where the pointer is.
#include <algorithm>
#include <vector>

#include "app/shell.h"
#include "platform/services.h"
#include "settings/options.h"
#include "state/program_state.h"

namespace {

constexpr int RowHeight = 20;                    // pixels: dots and regions are taken row by row, rows this high
constexpr int SmallestRegion = 30;               // pixels: a smaller speck is no target for a child
constexpr int ScanRadius = 10, ScanColour = 13;  // light magenta, around a dot or a control's middle

void InScreenOrder(std::vector<Seed>& points) {
  std::stable_sort(points.begin(), points.end(), [](const Seed& a, const Seed& b) {
    const int rowA = (a.y - AreaTop) / RowHeight, rowB = (b.y - AreaTop) / RowHeight;
    return rowA != rowB ? rowA < rowB : a.x < b.x;
  });
}

std::vector<Seed> Targets() {
  std::vector<Seed> targets;
  if (State.PuzzleFinished == 1) {
    for (const ScreenPoint& p : fillRegions(AreaLeft, AreaTop, AreaRight, AreaBottom, 0, SmallestRegion))
      targets.push_back({p.x, p.y});
  } else {
    for (int i = 1; i <= 99 && State.DotTable[i] > 0; i += 2)
      targets.push_back({State.DotTable[i] + 4, State.DotTable[i + 1] + 4});
  }
  InScreenOrder(targets);
  for (const Seed& control : PanelTargets()) targets.push_back(control);
  return targets;
}

std::vector<ScreenPoint> Points(const std::vector<Seed>& targets) {
  std::vector<ScreenPoint> points;
  for (const Seed& s : targets) points.push_back({s.x, s.y});
  return points;
}

}  // namespace

std::vector<Seed> PanelTargets() {
  std::vector<Seed> controls;
  for (const Zone& zone : {PrintZone, UndoZone, ClearZone}) controls.push_back(Middle(zone));
  for (int column = 0; column < 2; ++column)
    for (int band = 0; band < 7; ++band) controls.push_back(CrayonPoint(column, band));
  for (const Zone& zone :
       {PencilZone, PreviousLetterZone, NextLetterZone, LetterDisplayZone, AbcZone, NumbersZone, AboutZone, ExitZone})
    controls.push_back(Middle(zone));
  return controls;
}

// Every Tab since the last step goes one target on, every Shift+Tab one back.
void TargetKey() {
  const int steps = targetSteps();
  if (steps == 0) return;
  const ScreenPoint next = nextTarget(Points(Targets()), steps, false);
  pointTo(next.x, next.y);
}

// After a click of the switch the scan starts again from the first target.
void ScanStepKey() {
  const ScreenPoint next = nextTarget(Points(Targets()), +1, scanRestarts());
  pointTo(next.x, next.y);
  showRing(Ring::Scan, next.x, next.y, ScanRadius, ScanColour);
}

void ArmPlayKeys() {
  if (options().keyboardPlay) onTargetKeys(TargetKey);
  if (options().scan > 0) onScanStep(options().scan, ScanStepKey);
}
