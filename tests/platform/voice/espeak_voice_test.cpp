// SPDX-License-Identifier: GPL-3.0-or-later
// The voice speaks every word the program may say in the languages checked, each word starting
// and ending on sound; every language of the program has its voice, which reads the labels in its
// own words; locale names find their voice; a language without one is said.
#include "platform/voice/espeak_voice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/translation.h"
#include "settings/language.h"
#include "telling/telling.h"

using namespace platform;

namespace {

class EspeakVoiceTest : public ::testing::TestWithParam<const char*> {
 protected:
  EspeakVoice voice;
  std::string problem;
};

TEST_P(EspeakVoiceTest, SpeaksEveryWordStartingOnSound) {
  ASSERT_TRUE(voice.choose(GetParam(), problem)) << problem;
  ASSERT_GT(voice.rate(), 8000);
  useLanguage(GetParam(), "");
  const std::vector<SpokenWord> words = SpokenWords(26, {2, 8, 9, 15});
  useLanguage("en", "");
  for (const SpokenWord& said : words) {
    const std::string& text = said.text;
    const std::vector<int16_t> word = voice.speak(text, said.letterName, problem);
    ASSERT_EQ(problem, "") << text;
    ASSERT_GT(word.size(), size_t(voice.rate() / 10)) << text;  // a tenth of a second at least
    EXPECT_LT(word.size(), size_t(voice.rate() * 2)) << text;
    EXPECT_GE(std::abs(int(word.front())), 64) << text;  // no silence before the word
    EXPECT_GE(std::abs(int(word.back())), 64) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EspeakVoiceTest, ::testing::Values("en", "fr", "tr"));

// A letter said by its name is not read as the word it also is (Polish "w", Spanish "y"); Turkish
// has a dotted and a dotless i, so its capital I is another letter. Slovenian's L is said with
// its l, which espeak-ng alone says as w at a word's end.
TEST(EspeakVoice, ALanguageSaysLabelsAndLettersInItsOwnWords) {
  const struct {
    const char *language, *text;
    bool letterName;
    const char* phonemes;
  } cases[] = {
      {"en", "3", false, "θɹˈiː"},    {"fr", "3", false, "tʁwˈa"},   {"tr", "3", false, "ˈytʃ"},
      {"de_AT", "3", false, "dɾˈaɪ"}, {"en", "c", true, "sˈiː"},     {"tr", "c", true, "dʒˈɛ"},
      {"pl", "w", false, "vˈɨ"},      {"pl", "w", true, "vˈu"},      {"es", "Y", false, "ˈi"},
      {"es", "Y", true, "ˌiɣɾiˈeɣa"}, {"tr", "i", true, "ˈɪ"},       {"tr", "I", true, "ˈɯ"},
      {"sl", "èl", false, "ˈɛl"},     {"sl", "bel", false, "bˈeːw"}, {"en", "light blue", false, "lˈaɪt blˈuː"}};
  EspeakVoice voice;
  std::string problem;
  for (const auto& c : cases) {
    ASSERT_TRUE(voice.choose(c.language, problem)) << problem;
    const std::string said = voice.phonemes(c.text, c.letterName, problem);
    EXPECT_EQ(said, c.phonemes) << c.language << " " << c.text << " is said " << said;
  }
}

TEST(EspeakVoice, EveryLanguageOfTheProgramHasItsVoice) {
  EspeakVoice voice;
  std::string problem;
  for (const std::string& language : programLanguages()) {
    EXPECT_TRUE(voice.choose(language, problem)) << problem;
    EXPECT_FALSE(voice.speak("3", false, problem).empty()) << language << ": " << problem;
  }
}

TEST(EspeakVoice, LocaleNamesFindTheirVoiceAndAnUnknownLanguageIsSaid) {
  EspeakVoice voice;
  std::string problem;
  for (const char* language : {"pt_BR", "de_AT", "en_GB", "sv"})
    EXPECT_TRUE(voice.choose(language, problem)) << problem;
  EXPECT_FALSE(voice.choose("xx", problem));
  EXPECT_NE(problem.find("xx"), std::string::npos) << problem;
}

}  // namespace
