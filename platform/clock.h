// The time-of-day clock.
#pragma once

double secondsSinceMidnight();  // seconds since midnight, to the hundredth
