// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse services: the shared registers handed to the driver, and the eight operations the
// program uses (reset, show, hide, status, position, release count, x and y range).
#pragma once

#include <cstdint>

struct MouseRegisters {
  int16_t MouseFunction = 0;
  int16_t MouseButtons = 0;
  int16_t MouseX = 0;
  int16_t MouseY = 0;
};

extern MouseRegisters Mouse;

// Button bits: 1 left, 2 right, 4 middle. Functions 1, 2, 4, 7 and 8 leave the registers alone.
void mouseCall();          // hands the registers to the driver and takes its answers back
void mouseReset();         // function 0: MouseFunction -1 (0 with no driver), MouseButtons 2
void mouseShow();          // function 1: the pointer one level nearer visible, at most visible
void mouseHide();          // function 2: one level further hidden
void mouseStatus();        // function 3: MouseButtons the buttons held, MouseX, MouseY the pointer
void mouseSetPosition();   // function 4: the pointer to (320, 175)
void mouseReleaseCount();  // function 6: MouseButtons left releases since the last poll, MouseX, MouseY
                           // where the last of them was, MouseFunction the buttons held now
void mouseRangeX();        // function 7: x 1 to 638
void mouseRangeY();        // function 8: y 1 to 348
// Added: whether a left release waits for the next release count, which still counts it.
bool clickWaiting();
// Added: takes a left release that answers a wait as a key would: one a finger made, or with
// `clicksToo` any; it is taken as mouseReleaseCount takes it. False, and nothing taken, when
// none waits.
bool answerTaken(bool clicksToo);
