// SPDX-License-Identifier: GPL-3.0-or-later
// Every letter said by its name in every language, heard through the phonemes the voice says it
// with: each language's file in letter_names/ holds each letter as a teacher of the language
// names it and the phonemes (IPA, as espeak-ng writes them) the voice must give, and no two
// letters of a language sound alike.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/translation.h"
#include "platform/voice/espeak_voice.h"
#include "settings/language.h"
#include "telling/telling.h"

using namespace platform;

namespace {

struct Named {
  std::string teachersName, phonemes;
};

// The file's letters (a small letter only where its name is not its capital's), each with its
// name and phonemes; an unreadable line fails the test.
std::map<std::string, Named> NamesIn(const std::string& language) {
  std::ifstream in(std::string(ZINNABY_LETTER_NAMES) + "/" + language + ".txt");
  EXPECT_TRUE(in) << "no letter_names/" << language << ".txt";
  std::map<std::string, Named> names;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t first = line.find('\t'), second = line.find('\t', first + 1);
    if (first != 1 || second == std::string::npos) {
      ADD_FAILURE() << language << ": not LETTER<tab>NAME<tab>PHONEMES: " << line;
      continue;
    }
    names[line.substr(0, 1)] = {line.substr(2, second - 2), line.substr(second + 1)};
  }
  return names;
}

class LetterNames : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    useLanguage(GetParam(), ZINNABY_LANGUAGE_DIR);
    ASSERT_TRUE(voice.choose(GetParam(), problem)) << problem;
  }
  void TearDown() override { useLanguage("en", ""); }

  std::string Said(const std::string& letter) {
    const SpokenWord word = LetterWord(letter);
    EXPECT_EQ(word.language, GetParam());
    const std::string said = voice.phonemes(word.text, word.letterName, problem);
    EXPECT_EQ(problem, "") << letter;
    return said;
  }

  EspeakVoice voice;
  std::string problem;
};

TEST_P(LetterNames, EveryLetterIsSaidByTheNameATeacherUses) {
  const std::map<std::string, Named> names = NamesIn(GetParam());
  for (char capital = 'A'; capital <= 'Z'; ++capital) {
    const std::string letter(1, capital), small(1, char(capital - 'A' + 'a'));
    const auto named = names.find(letter);
    if (named == names.end()) {
      ADD_FAILURE() << "letter_names/" << GetParam() << ".txt lacks " << letter;
      continue;
    }
    const auto smallNamed = names.find(small);
    for (const auto& [said, name] :
         {std::pair(letter, named->second),
          std::pair(small, smallNamed != names.end() ? smallNamed->second : named->second)}) {
      const std::string heard = Said(said);
      EXPECT_EQ(heard, name.phonemes) << said << " is said " << heard << ", not as a teacher's \"" << name.teachersName
                                      << "\", " << name.phonemes;
    }
  }
}

TEST_P(LetterNames, NoTwoLettersSoundAlike) {
  std::map<std::string, char> letterOf;
  for (char capital = 'A'; capital <= 'Z'; ++capital) {
    const auto [heard, fresh] = letterOf.emplace(Said(std::string(1, capital)), capital);
    EXPECT_TRUE(fresh) << capital << " sounds as " << heard->second << ": " << heard->first;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LetterNames, ::testing::ValuesIn(programLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
