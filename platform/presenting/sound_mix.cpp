// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker and the voice mixed for one device, which takes the samples at its own pace, and
// words brought to the device's rate.
#include "platform/presenting/sound_mix.h"

#include <algorithm>

namespace platform {

void SoundMix::queueSpeaker(const std::vector<int16_t>& samples) {
  speaker_.insert(speaker_.end(), samples.begin(), samples.end());
}

void SoundMix::say(const std::vector<int16_t>& word, bool afterWordBefore) {
  if (!afterWordBefore) voice_.clear();
  voice_.insert(voice_.end(), word.begin(), word.end());
}

void SoundMix::clear() {
  speaker_.clear();
  voice_.clear();
}

void SoundMix::fill(int16_t* out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    int sum = 0;
    if (!speaker_.empty()) {
      sum += speaker_.front();
      speaker_.pop_front();
    }
    if (!voice_.empty()) {
      sum += voice_.front();
      voice_.pop_front();
    }
    out[i] = int16_t(std::clamp(sum, -32768, 32767));
  }
}

std::vector<int16_t> resampled(const std::vector<int16_t>& samples, int from, int to) {
  if (from == to || samples.empty() || from <= 0 || to <= 0) return samples;
  const size_t count = size_t(uint64_t(samples.size()) * uint64_t(to) / uint64_t(from));
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    const double at = double(i) * from / to;
    const size_t left = size_t(at);
    const size_t right = std::min(left + 1, samples.size() - 1);
    const double part = at - double(left);
    out[i] = int16_t(samples[left] + (samples[right] - samples[left]) * part);
  }
  return out;
}

}  // namespace platform
