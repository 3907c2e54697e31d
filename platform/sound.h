// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker: tunes in the music notation and beeps.
#pragma once

#include <string>

void playTune(const std::string& notation);  // returns when the tune has sounded
void beep(double frequency, double ticks);   // one tick = 1/18.2 s; returns at once
