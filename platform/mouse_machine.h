// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver as backends feed it and as they read it to draw the pointer.
#pragma once

#include <deque>

namespace platform {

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
  };
  std::deque<Place> keptReleases;
};

extern MouseDriver mouseDriver;

void resetMouse(bool driverPresent);
// keep-clicks: each left release is kept with its place, for the program's polls one by one.
void keepEachRelease(bool keep);
void pointerMoved(int x, int y);  // screen pixels, held to the driver's ranges
void buttonPressed(int button);   // 0 left, 1 right, 2 middle
void buttonReleased(int button);

}  // namespace platform
