// SPDX-License-Identifier: GPL-3.0-or-later
// The touch gesture in front of the mouse driver. A finger that moves no further than a
// wobble is a tap; beyond it the touch becomes a drag.
#include "platform/presenting/touch.h"

#include "platform/mouse_machine.h"

namespace platform {

namespace {

// Screen pixels a tapping finger may wobble: about 2 % of the screen's width. Vertical pixels
// are counted at their 4:3 height, taller than wide.
constexpr int Wobble = 12;

bool beyondWobble(int dx, int dy) {
  const long tallDy = long(dy) * 480 / 350;
  return long(dx) * dx + tallDy * tallDy > long(Wobble) * Wobble;
}

void clickAt(int x, int y) {
  pointerMoved(x, y, Pointing::Finger);
  buttonPressed(0, Pointing::Finger);
  buttonReleased(0, Pointing::Finger);
}

}  // namespace

void TouchGesture::start(long finger, int x, int y) {
  if (active_) return;
  active_ = true;
  dragging_ = false;
  finger_ = finger;
  startX_ = lastX_ = x;
  startY_ = lastY_ = y;
  pointerMoved(x, y, Pointing::Finger);
  buttonPressed(0, Pointing::Finger);
}

void TouchGesture::move(long finger, int x, int y) {
  if (!mine(finger)) return;
  lastX_ = x;
  lastY_ = y;
  if (dragging_) {
    pointerMoved(x, y, Pointing::Finger);
  } else if (beyondWobble(x - startX_, y - startY_)) {
    // The click where the drag started; the pointer waits there for the next move, so that the
    // pencil's first sample is where the finger went down.
    dragging_ = true;
    buttonReleased(0, Pointing::Finger);
  }
}

void TouchGesture::lift(long finger, int x, int y) {
  if (!mine(finger)) return;
  move(finger, x, y);
  active_ = false;
  if (dragging_)
    clickAt(x, y);
  else
    buttonReleased(0, Pointing::Finger);
}

void TouchGesture::cancel(long finger) {
  if (!mine(finger)) return;
  active_ = false;
  if (dragging_)
    clickAt(lastX_, lastY_);
  else
    mouseDriver.buttons &= ~1;  // the press is withdrawn without a release to count
}

}  // namespace platform
