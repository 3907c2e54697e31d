// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver as backends feed it and as they read it to draw the pointer.
#pragma once

#include <deque>

namespace platform {

// What moved the pointer or pressed a button: a mouse (or a key or a switch that clicks), or a
// finger on a touch screen. The program never learns which; its waits ask the driver whether a
// finger's release waits (answerTaken), and a finger's pointer is not drawn.
enum class Pointing { Mouse, Finger };

struct MouseDriver {
  bool present = true;
  int level = -1;  // 0 = pointer drawn, below 0 = hidden
  int x = 320, y = 175;
  int minX = 0, maxX = 639, minY = 0, maxY = 349;
  int buttons = 0;  // bits: 1 left, 2 right, 4 middle
  int releases[3] = {0, 0, 0};
  int releaseX[3] = {320, 320, 320}, releaseY[3] = {175, 175, 175};
  // Added for keep-clicks: where each left release not yet polled was made, oldest first.
  struct Place {
    int x, y;
    Pointing by = Pointing::Mouse;
  };
  std::deque<Place> keptReleases;
  // Added for touch: the left releases not yet polled that a finger made, and whether the
  // pointer last went where a finger put it.
  int fingerReleases = 0;
  bool byFinger = false;
};

extern MouseDriver mouseDriver;

void resetMouse(bool driverPresent);
// keep-clicks: each left release is kept with its place, for the program's polls one by one.
void keepEachRelease(bool keep);
// A kept release waits for the program while keep-clicks is on: a tune playing is cut short.
bool keptClickWaiting();
void pointerMoved(int x, int y, Pointing by = Pointing::Mouse);  // screen pixels, held to the driver's ranges
void buttonPressed(int button, Pointing by = Pointing::Mouse);   // 0 left, 1 right, 2 middle
void buttonReleased(int button, Pointing by = Pointing::Mouse);
// Whether a window draws the pointer: shown by the program. Changed: not under a finger.
inline bool pointerDrawn(const MouseDriver& mouse) { return mouse.level == 0 && !mouse.byFinger; }

}  // namespace platform
