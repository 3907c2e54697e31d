// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play and scanning: Tab and Shift+Tab are counted and their step served as a hot key
// is, so that no press is lost while a tune plays; Space and Enter click where the pointer is; and the scan's step is
// marked pending by the polls of a waiting program once its seconds have passed, so that the pointer moves in every
// wait, as a hand would.
#include "platform/pointer_play.h"

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/mouse_machine.h"
#include "platform/pointer_play_machine.h"

using namespace platform;

namespace {

struct PointerPlay {
  bool targetKeys = false;  // Tab and Shift+Tab step
  int steps = 0;            // the targets to go on by: Tab +1, Shift+Tab -1
  bool clickKeys = false;   // Space and Enter click
  double scanSeconds = 0;   // 0: no scan
  double lastStep = -1;     // the time of day of the last step or switch; -1: none yet
  bool switched = false;    // the program took a click since the scan last looked at the clock
  bool clicked = false;     // ... since the last step
};

PointerPlay play;

}  // namespace

void onTargetKeys(HotKeyHandler step) {
  stepBoundary();
  trapKey(TargetStepSlot, step);
  play.targetKeys = play.clickKeys = true;
}

int targetSteps() {
  stepBoundary();
  const int steps = play.steps;
  play.steps = 0;
  return steps;
}

void onScanStep(double seconds, HotKeyHandler step) {
  stepBoundary();
  if (!(seconds > 0)) callingError("onScanStep", "the scan needs seconds above 0");
  trapKey(ScanStepSlot, step);
  play.scanSeconds = seconds;
  play.clickKeys = true;
}

bool scanClicked() {
  stepBoundary();
  const bool clicked = play.clicked;
  play.clicked = false;
  return clicked;
}

void pointTo(int x, int y) {
  stepBoundary();
  pointerMoved(x, y);
}

// The pointer is read from the driver itself: the registers stay as they were, as a step may come
// in the middle of a dispatch, which goes on testing its zones with them.
ScreenPoint nextTarget(const std::vector<ScreenPoint>& targets, int steps, bool fromFirst) {
  stepBoundary();
  const int n = int(targets.size());
  int at = -1;
  for (int i = 0; i < n && !fromFirst; ++i)
    if (targets[size_t(i)].x == mouseDriver.x && targets[size_t(i)].y == mouseDriver.y) at = i;
  if (at < 0) at = steps > 0 ? -1 : 0;
  return targets[size_t(((at + steps) % n + n) % n)];
}

bool platform::playKeyPressed(const PcKey& key) {
  if (key.shiftFlags & (CtrlKey | AltKey)) return false;
  if (play.targetKeys && key.scanCode == 0x0F && !key.extended) {
    play.steps += key.shiftFlags & (ShiftRight | ShiftLeft) ? -1 : +1;
    markKeyPending(TargetStepSlot);
    return true;
  }
  const bool clickKey = (key.scanCode == 0x39 && !key.extended) || key.scanCode == 0x1C;
  if (!play.clickKeys || !clickKey) return false;
  buttonPressed(0);
  buttonReleased(0);
  return true;
}

int platform::switchButton(int button) { return play.scanSeconds > 0 ? 0 : button; }

void platform::pointerAtButton(int x, int y) {
  if (play.scanSeconds <= 0) pointerMoved(x, y);
}

void platform::clickTaken() {
  if (play.scanSeconds > 0) play.switched = true;
}

void platform::scanWhenDue() {
  if (play.scanSeconds <= 0) return;
  const double now = backend().timeOfDay();
  const double since = secondsBetween(play.lastStep, now);
  if (play.switched) {
    play.switched = false;
    play.clicked = true;
    play.lastStep = now;
  } else if (play.lastStep < 0 || since >= play.scanSeconds) {
    play.lastStep = now;
    markKeyPending(ScanStepSlot);
  }
}

void platform::resetPointerPlay() { play = PointerPlay{}; }

void offPointerPlay() {
  stepBoundary();
  resetPointerPlay();
}
