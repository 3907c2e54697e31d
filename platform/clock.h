// SPDX-License-Identifier: GPL-3.0-or-later
// The time-of-day clock.
#pragma once

double secondsSinceMidnight();  // seconds since midnight, to the hundredth

// The seconds from one reading of the clock to a later one, also when midnight lies between.
double secondsBetween(double start, double now);
