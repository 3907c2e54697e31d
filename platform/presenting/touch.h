// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on a touch screen as the mouse driver sees it: a tap is one click where it touched; a
// drag is a click where it started, the pointer following the finger, and a click where it
// lifted, so that the pencil draws along it. Positions are screen pixels.
#pragma once

namespace platform {

class TouchGesture {
 public:
  // A finger touches; only the first of several fingers counts.
  void start(long finger, int x, int y);
  void move(long finger, int x, int y);
  void lift(long finger, int x, int y);
  // The system took the touch back: no click unless a drag was under way.
  void cancel(long finger);

 private:
  bool mine(long finger) const { return active_ && finger == finger_; }

  bool active_ = false, dragging_ = false;
  long finger_ = 0;
  int startX_ = 0, startY_ = 0, lastX_ = 0, lastY_ = 0;
};

}  // namespace platform
