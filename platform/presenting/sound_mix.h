// SPDX-License-Identifier: GPL-3.0-or-later
// What one sound device plays: the speaker's tones and tunes one after the other, as they came,
// and the voice's word over them. A new word ends the one before, unless it is to follow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace platform {

class SoundMix {
 public:
  // The speaker's samples, after those still to play.
  void queueSpeaker(const std::vector<int16_t>& samples);
  // How many of the speaker's samples are still to play.
  size_t speakerQueued() const { return speaker_.size(); }
  // A word, at once (ending the word that plays) or after the word before.
  void say(const std::vector<int16_t>& word, bool afterWordBefore);
  // The speaker's samples still to play are dropped; the word goes on.
  void stopSpeaker() { speaker_.clear(); }
  // Nothing more sounds.
  void clear();
  // The next samples for the device: the speaker's and the voice's added; silence when neither.
  void fill(int16_t* out, size_t count);

 private:
  std::deque<int16_t> speaker_, voice_;
};

// Samples at another rate, each new one between its two neighbours.
std::vector<int16_t> resampled(const std::vector<int16_t>& samples, int from, int to);

}  // namespace platform
