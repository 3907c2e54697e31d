// Points on the panel's controls for tests to click, from the layout the program tests them by.
#pragma once

#include "state/panel_layout.h"

// The middle pixel of a zone.
constexpr Seed Middle(const Zone& zone) { return {(zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2}; }

// The middle of crayon band b (0-6) of a column.
constexpr Seed CrayonPoint(int column, int band) {
  return {Middle(CrayonColumns[column].zone).x, (CrayonBands[band].top + CrayonBands[band].bottom) / 2};
}
