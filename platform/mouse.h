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

void mouseCall();          // hands the registers to the driver and takes its answers back
void mouseReset();         // function 0
void mouseShow();          // function 1
void mouseHide();          // function 2
void mouseStatus();        // function 3
void mouseSetPosition();   // function 4: (320, 175)
void mouseReleaseCount();  // function 6: left-button releases since the last poll
void mouseRangeX();        // function 7: x 1 to 638
void mouseRangeY();        // function 8: y 1 to 348
