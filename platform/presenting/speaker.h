// SPDX-License-Identifier: GPL-3.0-or-later
// The PC speaker's square wave as sound samples: tunes note by note and single tones, each
// note sounding for its sound length and silent for the rest of its whole length.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/formats/tune.h"

namespace platform {

constexpr int SpeakerRate = 44100;  // samples a second, mono
constexpr int16_t SpeakerLevel = 6000;

// Appends a tone of hz for `seconds` (hz 0: silence) to the samples.
void appendTone(std::vector<int16_t>& samples, int hz, double seconds, int rate = SpeakerRate);

// Appends every note of a tune: its tone, then silence up to its whole length.
void appendNotes(std::vector<int16_t>& samples, const std::vector<Note>& notes, int rate = SpeakerRate);

// The length of a tune in seconds.
double tuneSeconds(const std::vector<Note>& notes);

// The length of a beep of this many clock ticks (18.2 a second).
inline double beepSeconds(int ticks) { return ticks / 18.2; }

}  // namespace platform
