// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's square wave as samples: a tone's pitch, each note's sound and rest, a tune's length.
#include "platform/presenting/speaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {

// Sign changes of the wave in samples [from, to).
int edges(const std::vector<int16_t>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i] > 0) != (s[i - 1] > 0) && s[i] != 0 && s[i - 1] != 0;
  return n;
}

TEST(Speaker, ToneIsASquareWaveOfItsPitch) {
  std::vector<int16_t> samples;
  appendTone(samples, 440, 1.0);
  ASSERT_EQ(samples.size(), size_t(SpeakerRate));
  EXPECT_NEAR(edges(samples, 0, samples.size()), 2 * 440, 2);
  for (int16_t s : samples) ASSERT_TRUE(s == SpeakerLevel || s == -SpeakerLevel);
  samples.clear();
  appendTone(samples, 0, 0.5);  // a rest
  EXPECT_EQ(samples, std::vector<int16_t>(SpeakerRate / 2, 0));
}

TEST(Speaker, NotesSoundForTheirSoundLengthThenRestOutTheirWholeLength) {
  const std::vector<Note> tune = {{523, 0.1, 0.125}, {0, 0.0, 0.25}, {659, 0.2, 0.2}};
  std::vector<int16_t> samples;
  appendNotes(samples, tune);
  ASSERT_EQ(samples.size(), size_t(0.575 * SpeakerRate + 0.5));
  const auto at = [](double seconds) { return size_t(seconds * SpeakerRate + 0.5); };
  EXPECT_NEAR(edges(samples, 0, at(0.1)), 2 * 523 * 0.1, 2);
  for (size_t i = at(0.1); i < at(0.375); ++i) ASSERT_EQ(samples[i], 0) << i;
  EXPECT_NEAR(edges(samples, at(0.375), samples.size()), 2 * 659 * 0.2, 2);
  EXPECT_DOUBLE_EQ(tuneSeconds(tune), 0.575);
}

TEST(Speaker, ManyShortNotesKeepTheTunesLength) {
  // 1/64 notes at tempo 255 are 0.0147 s: rounding each one alone would drift by many samples.
  const std::vector<Note> tune(300, Note{880, 60.0 / 255 / 16 * 7 / 8, 60.0 / 255 / 16});
  std::vector<int16_t> samples;
  appendNotes(samples, tune);
  EXPECT_NEAR(double(samples.size()), tuneSeconds(tune) * SpeakerRate, 1.0);
}

}  // namespace
