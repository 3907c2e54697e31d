// SPDX-License-Identifier: GPL-3.0-or-later
// One device's sound: the speaker's samples in turn, a word over them, a new word ending the one
// before or following it, the sum kept in range; a word brought to the device's rate.
#include "platform/presenting/sound_mix.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::vector<int16_t> take(SoundMix& mix, size_t count) {
  std::vector<int16_t> out(count, 12345);
  mix.fill(out.data(), count);
  return out;
}

using Samples = std::vector<int16_t>;

TEST(SoundMix, SpeakerSamplesPlayInTurnThenSilence) {
  SoundMix mix;
  mix.queueSpeaker({1, 2});
  mix.queueSpeaker({3});
  EXPECT_EQ(mix.speakerQueued(), 3u);
  EXPECT_EQ(take(mix, 2), (Samples{1, 2}));
  EXPECT_EQ(mix.speakerQueued(), 1u);
  EXPECT_EQ(take(mix, 3), (Samples{3, 0, 0}));
  EXPECT_EQ(mix.speakerQueued(), 0u);
}

TEST(SoundMix, AWordPlaysOverTheSpeakerWithoutHoldingIt) {
  SoundMix mix;
  mix.say({100, 200, 300}, false);
  mix.queueSpeaker({1, 2});
  EXPECT_EQ(mix.speakerQueued(), 2u);  // the word does not count: a tune waits for no word
  EXPECT_EQ(take(mix, 4), (Samples{101, 202, 300, 0}));
}

TEST(SoundMix, ANewWordEndsTheOneBeforeUnlessItFollowsIt) {
  SoundMix mix;
  mix.say({10, 20, 30}, false);
  EXPECT_EQ(take(mix, 1), (Samples{10}));
  mix.say({7, 8}, false);
  EXPECT_EQ(take(mix, 3), (Samples{7, 8, 0}));
  mix.say({1, 2}, false);
  mix.say({5}, true);  // the letter after the last dot's number
  EXPECT_EQ(take(mix, 4), (Samples{1, 2, 5, 0}));
}

TEST(SoundMix, TheSumStaysInRangeAndClearSilencesAll) {
  SoundMix mix;
  mix.queueSpeaker({30000, -30000, 6000});
  mix.say({30000, -30000}, false);
  EXPECT_EQ(take(mix, 2), (Samples{32767, -32768}));
  mix.say({1, 1}, false);
  mix.clear();
  EXPECT_EQ(mix.speakerQueued(), 0u);
  EXPECT_EQ(take(mix, 2), (Samples{0, 0}));
}

TEST(SoundMix, WordsComeToTheDevicesRate) {
  EXPECT_EQ(resampled({0, 100, 200}, 22050, 44100), (Samples{0, 50, 100, 150, 200, 200}));
  EXPECT_EQ(resampled({0, 100, 200, 300}, 44100, 22050), (Samples{0, 200}));
  EXPECT_EQ(resampled({5, 6}, 44100, 44100), (Samples{5, 6}));
  EXPECT_EQ(resampled({0, 16000, -16000}, 16000, 44100).size(), 8u);
}

}  // namespace
