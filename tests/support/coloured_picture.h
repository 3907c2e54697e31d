// SPDX-License-Identifier: GPL-3.0-or-later
// A screen to print and measure: the picture area in every colour with black outlines, and
// text on the panel beside it. Drawn with the services, on the active page.
#pragma once

#include "platform/services.h"

inline void paintColouredPicture() {
  fillBox(28, 23, 429, 307, 15);
  for (int c = 1; c <= 14; ++c) {
    drawCircle(60 + 25 * c, 80 + 12 * (c % 5), 10 + 2 * c, 0);
    floodFill(60 + 25 * c, 80 + 12 * (c % 5), c, 0);
    drawLine(30, 150 + 10 * c, 420, 300 - 7 * c, c);
    fillBox(440 + 12 * c, 200 + 3 * c, 447 + 12 * c, 330 - 4 * c, c);
  }
  drawLine(28, 307, 429, 23, 0);
  drawBox(100, 200, 300, 290, 0);
  printAt(21, 69, "A");
  printAt(2, 60, "Zinnaby 0123");
}
