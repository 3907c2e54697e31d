// SPDX-License-Identifier: GPL-3.0-or-later
// The time-of-day clock.
#pragma once

#include <string>

double secondsSinceMidnight();  // seconds since midnight, to the hundredth

// The seconds from one reading of the clock to a later one, also when midnight lies between.
double secondsBetween(double start, double now);

// The time of day `seconds` from now as a clock shows it, rounded up to the minute: "14:05". It
// only reads the clock for a text: no step, and no poll.
std::string clockTimeIn(double seconds);
