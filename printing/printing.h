// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the whole screen: the printer menu and page header, and the two raster streams.
#pragma once

#include <vector>

#include "state/panel_layout.h"

void PrintPicture();      // menu, then a LaserJet or Epson print of the screen; AreaSave holds the picture
void LaserJetRaster();    // PCL raster at 75 dpi, the screen turned a quarter turn
void EpsonRaster();       // ESC/P single-density bit image, the screen turned a quarter turn
void PrintAbort();        // Esc during a print: form feed, beep, width 80
void ReportLaterPrint();  // Changed: the box or line for a print refused or delivered after it was handed over
// Added (keyboard-play, scan): while the printer menu waits, its two printers' lines and its last
// line (another key's place), each as wide as the menu; none otherwise.
std::vector<Zone> PrinterMenuLines();
