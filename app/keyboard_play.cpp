// SPDX-License-Identifier: GPL-3.0-or-later
// Added (keyboard-play, scan): the pointer goes from target to target. Tab and Shift+Tab step by
// hand through the dots of the puzzle in their places on the screen, row by row and left to right
// (not in the order of their numbers: finding the next number stays the child's task), or on a
// finished picture through one point inside each region a fill would colour; then the panel's
// controls. The scan steps by itself, as a switch user's device does: from the target chosen on,
// through the dots not yet joined, nearest the dot just joined first, then the panel as one
// group that a press opens. While the printer menu waits, both go round its lines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shell.h"
#include "platform/services.h"
#include "printing/printing.h"
#include "settings/options.h"
#include "state/program_state.h"

namespace {

constexpr int RowHeight = 20;                    // pixels: dots and regions are taken row by row, rows this high
constexpr int SmallestRegion = 30;               // pixels: a smaller speck is no target for a child
constexpr int ScanRadius = 10, ScanColour = 13;  // light magenta, around a dot or a control's middle
// The panel as one target of the scan: the pointer on the colour indicator, which is no control,
// so that the press that opens the group clicks nothing; the ring just inside the panel's board.
constexpr Seed PanelGroup = ColourIndicator;
constexpr int BoardInset = 3;
constexpr int BoxAround = 3;  // pixels a box ring lies outside the printer menu's line
// A screen pixel is 256/187 times as tall as wide at the 4:3 look, where the child sees distances.
constexpr double Tall = 256.0 / 187.0;

void InScreenOrder(std::vector<Seed>& points) {
  std::stable_sort(points.begin(), points.end(), [](const Seed& a, const Seed& b) {
    const int rowA = (a.y - AreaTop) / RowHeight, rowB = (b.y - AreaTop) / RowHeight;
    return rowA != rowB ? rowA < rowB : a.x < b.x;
  });
}

Seed DotCentre(int k) { return {State.DotTable[2 * k - 1] + 4, State.DotTable[2 * k] + 4}; }

int DotCount() {
  int n = 0;
  while (n < 50 && State.DotTable[2 * n + 1] > 0) ++n;
  return n;
}

// The dot the next click is tested against, as ConnectDotClick counts.
int DueDot() {
  return State.DotsReached <= 1 || State.LastClickLetter == State.CurrentLetter ? State.DotsReached + 1 : 1;
}

std::vector<Seed> RegionTargets() {
  std::vector<Seed> targets;
  for (const ScreenPoint& p : fillRegions(AreaLeft, AreaTop, AreaRight, AreaBottom, 0, SmallestRegion))
    targets.push_back({p.x, p.y});
  InScreenOrder(targets);
  return targets;
}

// The middles of the printer menu's lines while it waits.
std::vector<Seed> MenuTargets() {
  std::vector<Seed> targets;
  for (const Zone& line : PrinterMenuLines()) targets.push_back(Middle(line));
  return targets;
}

// Tab's targets: the menu's lines, or the dots or regions in their places, then the controls.
std::vector<Seed> Targets() {
  if (std::vector<Seed> menu = MenuTargets(); !menu.empty()) return menu;
  std::vector<Seed> targets;
  if (State.PuzzleFinished == 1) {
    targets = RegionTargets();
  } else {
    for (int k = 1; k <= DotCount(); ++k) targets.push_back(DotCentre(k));
    InScreenOrder(targets);
  }
  for (const Seed& control : PanelTargets()) targets.push_back(control);
  return targets;
}

// The dots not yet joined, nearest the dot just joined first (before the first, nearest the
// picture's middle; places as far apart in screen order). With every dot reached, the last one:
// a click anywhere in the picture completes it.
std::vector<Seed> DotsToJoin() {
  const int due = DueDot(), count = DotCount();
  if (count == 0) return {};
  if (due > count) return {DotCentre(count)};
  const Seed from = due > 1 ? DotCentre(due - 1) : Middle(PictureArea);
  std::vector<Seed> dots;
  for (int k = due; k <= count; ++k) dots.push_back(DotCentre(k));
  InScreenOrder(dots);
  const auto distance = [&from](const Seed& p) { return std::hypot(double(p.x - from.x), (p.y - from.y) * Tall); };
  std::stable_sort(dots.begin(), dots.end(), [&](const Seed& a, const Seed& b) { return distance(a) < distance(b); });
  return dots;
}

// The scan's targets: the menu's lines; the panel's controls while its group is open; else the
// dots to join or the regions, then the panel as one group.
std::vector<Seed> ScanTargets() {
  if (std::vector<Seed> menu = MenuTargets(); !menu.empty()) return menu;
  if (State.ScanInPanel == 1) return PanelTargets();
  std::vector<Seed> targets = State.PuzzleFinished == 1 ? RegionTargets() : DotsToJoin();
  targets.push_back(PanelGroup);
  return targets;
}

std::vector<ScreenPoint> Points(const std::vector<Seed>& targets) {
  std::vector<ScreenPoint> points;
  for (const Seed& s : targets) points.push_back({s.x, s.y});
  return points;
}

// Whether the pointer is on the target. The registers stay as they were: a step may come in the
// middle of a dispatch, which goes on testing its zones with them.
bool PointerOn(const Seed& target) {
  const MouseRegisters kept = Mouse;
  mouseStatus();
  const bool on = Mouse.MouseX == target.x && Mouse.MouseY == target.y;
  Mouse = kept;
  return on;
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

// The pointer to a scan's target, and its ring: around a line of the printer menu, or the whole
// panel for the panel's group.
void ShowScanTarget(const Seed& target) {
  pointTo(target.x, target.y);
  for (const Zone& line : PrinterMenuLines())
    if (Middle(line) == target)
      return showBoxRing(Ring::Scan, line.left - BoxAround, line.top - BoxAround, line.right + BoxAround,
                         line.bottom + BoxAround, ScanColour);
  if (target == PanelGroup)
    return showBoxRing(Ring::Scan, PanelBoard.left + BoardInset, PanelBoard.top + BoardInset,
                       PanelBoard.right - BoardInset, PanelBoard.bottom - BoardInset, ScanColour);
  showRing(Ring::Scan, target.x, target.y, ScanRadius, ScanColour);
}

// The scan goes on from the target the switch chose, and never starts over from the top. A
// press on the panel's group opens it; a press on one of its controls, or its last control
// passed, closes it again.
void ScanStepKey() {
  const bool clicked = scanClicked();
  const std::vector<Seed> targets = ScanTargets();
  const bool opens = State.ScanInPanel == 0 && clicked && PointerOn(PanelGroup);
  const bool closes = State.ScanInPanel == 1 && (clicked || PointerOn(targets.back()));
  if (opens || closes) State.ScanInPanel = opens ? 1 : 0;
  const ScreenPoint next = nextTarget(Points(opens || closes ? ScanTargets() : targets), +1, opens || closes);
  ShowScanTarget({next.x, next.y});
}

void ArmPlayKeys() {
  if (options().keyboardPlay) onTargetKeys(TargetKey);
  if (options().scan > 0) onScanStep(options().scan, ScanStepKey);
}
