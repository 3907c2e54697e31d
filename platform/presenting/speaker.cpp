// SPDX-License-Identifier: GPL-3.0-or-later
// Square-wave synthesis for the speaker. Note boundaries fall on whole samples counted from the
// tune's start, so a long tune keeps its exact length however its notes round.
#include "platform/presenting/speaker.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

size_t sampleCount(double seconds, int rate) { return size_t(std::llround(std::max(0.0, seconds) * rate)); }

// Appends `count` samples of a wave that starts on its high half.
void appendWave(std::vector<int16_t>& samples, int hz, size_t count, int rate) {
  const size_t start = samples.size();
  samples.resize(start + count, 0);
  if (hz <= 0 || hz * 2 > rate) return;  // silence, or a pitch above what the rate can carry
  for (size_t i = 0; i < count; ++i) {
    const bool high = (uint64_t(i) * 2 * uint64_t(hz) / uint64_t(rate)) % 2 == 0;
    samples[start + i] = high ? SpeakerLevel : int16_t(-SpeakerLevel);
  }
}

}  // namespace

void appendTone(std::vector<int16_t>& samples, int hz, double seconds, int rate) {
  appendWave(samples, hz, sampleCount(seconds, rate), rate);
}

void appendNotes(std::vector<int16_t>& samples, const std::vector<Note>& notes, int rate) {
  const size_t origin = samples.size();
  double elapsed = 0;
  for (const Note& note : notes) {
    const double sounding = std::clamp(note.soundSeconds, 0.0, note.totalSeconds);
    const size_t toneEnd = origin + sampleCount(elapsed + sounding, rate);
    elapsed += note.totalSeconds;
    const size_t noteEnd = origin + sampleCount(elapsed, rate);
    appendWave(samples, note.hz, toneEnd - std::min(toneEnd, samples.size()), rate);
    appendWave(samples, 0, noteEnd - std::min(noteEnd, samples.size()), rate);
  }
}

double tuneSeconds(const std::vector<Note>& notes) {
  double seconds = 0;
  for (const Note& note : notes) seconds += note.totalSeconds;
  return seconds;
}

}  // namespace platform
