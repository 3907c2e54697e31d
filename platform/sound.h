// The speaker and the clock: tunes in the music notation, beeps, and the time of day.
#pragma once

#include <string>

void playTune(const std::string& notation);  // returns when the tune has sounded
void beep(double frequency, double ticks);   // one tick = 1/18.2 s; returns at once
double secondsSinceMidnight();               // time of day, in hundredths of a second
