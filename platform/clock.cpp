// SPDX-License-Identifier: GPL-3.0-or-later
// The time of day as the backend keeps it. Each reading is a poll: a program that reads the clock
// in a loop is waiting, and lets the processor rest.
#include "platform/clock.h"

#include <cmath>
#include <cstdio>

#include "platform/machine.h"

using namespace platform;

double secondsSinceMidnight() {
  stepBoundary();
  const double now = backend().timeOfDay();
  noteEmptyPoll(Poll::Clock);
  return std::floor(now * 100.0 + 1e-6) / 100.0;  // the guard keeps exact hundredths exact
}

double secondsBetween(double start, double now) { return now >= start ? now - start : now - start + 86400; }

std::string clockTimeIn(double seconds) {
  const long minutes = std::lround(std::ceil((backend().timeOfDay() + seconds) / 60)) % (24 * 60);
  char text[8];
  std::snprintf(text, sizeof text, "%ld:%02ld", minutes / 60, minutes % 60);
  return text;
}
