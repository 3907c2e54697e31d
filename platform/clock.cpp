// SPDX-License-Identifier: GPL-3.0-or-later
// The time of day as the backend keeps it. Each reading is a poll: a program that reads the clock
// in a loop is waiting, and lets the processor rest.
#include "platform/clock.h"

#include <cmath>

#include "platform/machine.h"

double secondsSinceMidnight() {
  stepBoundary();
  const double now = backend().timeOfDay();
  noteEmptyPoll(Poll::Clock);
  return std::floor(now * 100.0 + 1e-6) / 100.0;  // the guard keeps exact hundredths exact
}

double secondsBetween(double start, double now) { return now >= start ? now - start : now - start + 86400; }
