// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells. The voice's words: a dot's label and a letter as shown, a colour by its
// name, the pencil when it is switched on, each in the program's language; nothing with the voice
// off or F2's silence; the letter of a finished puzzle after the last dot's number. The screen
// reader's sentences for each, with the words as the program gives them.
#include "telling/telling.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/translation.h"
#include "settings/options.h"

namespace {

using Kind = Announcement::Kind;

class WordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Options chosen;
    chosen.voice = true;
    setOptions(chosen);
    useLanguage("fr", ZINNABY_LANGUAGE_DIR);
  }
  void TearDown() override {
    setOptions(Options{});
    useLanguage("en", "");
  }
};

TEST_F(WordTest, EachAnnouncementItsWord) {
  const struct {
    Announcement what;
    const char* text;  // "" for none
    bool afterWordBefore, letterName;
  } cases[] = {
      {{Kind::DotReached, "3", 3, 20}, "3", false, false},
      {{Kind::DotReached, "c", 3, 20}, "c", false, true},
      {{Kind::PictureReady, "A"}, "A", true, true},
      {{Kind::LetterChosen, "Q"}, "Q", false, true},
      {{Kind::CrayonChosen, "", 9}, "bleu clair", false, false},
      {{Kind::CrayonChosen, "", 4}, "rouge", false, false},
      {{Kind::PencilChosen, "", 1}, "crayon à papier", false, false},
      {{Kind::PencilChosen, "", 0}, "", false, false},
      {{Kind::DotReached, "3", 3, 20, true}, "", false, false},  // F2 has silenced the sound
      {{Kind::CrayonChosen, "", 9, 0, true}, "", false, false},
  };
  for (const auto& c : cases) {
    const auto word = WordToSay(c.what);
    SCOPED_TRACE(std::to_string(int(c.what.kind)) + " " + c.what.label + " " + std::to_string(c.what.number));
    if (*c.text == 0) {
      EXPECT_FALSE(word);
      continue;
    }
    ASSERT_TRUE(word);
    EXPECT_EQ(word->language, "fr");
    EXPECT_EQ(word->text, c.text);
    EXPECT_EQ(word->afterWordBefore, c.afterWordBefore);
    EXPECT_EQ(word->letterName, c.letterName);
  }
}

// Where the voice's name for a letter is not a teacher's, the language's own name is said as a
// word: the Turkish W, not its English name; a letter of a finished picture still waits.
TEST_F(WordTest, ALetterTheVoiceMisnamesIsSaidByTheLanguagesOwnName) {
  useLanguage("tr", ZINNABY_LANGUAGE_DIR);
  for (const char* letter : {"W", "w"}) {
    const auto word = WordToSay({Kind::PictureReady, letter});
    ASSERT_TRUE(word);
    EXPECT_EQ(word->text, "çift ve");
    EXPECT_FALSE(word->letterName);
    EXPECT_TRUE(word->afterWordBefore);
  }
  EXPECT_TRUE(WordToSay({Kind::LetterChosen, "Q"})->letterName);
}

TEST_F(WordTest, TheVoiceOffSaysNothing) {
  setOptions(Options{});
  for (Kind kind : {Kind::DotReached, Kind::PictureReady, Kind::LetterChosen, Kind::CrayonChosen, Kind::PencilChosen})
    EXPECT_FALSE(WordToSay({kind, "A", 1, 1})) << kind;
}

TEST_F(WordTest, TheWordsMadeBeforehandAreEveryLabelLetterColourAndThePencil) {
  std::vector<std::string> texts;
  for (const SpokenWord& word : SpokenWords(26, {2, 9})) texts.push_back(word.text);
  const std::vector<std::string> ends = {"1", "26", "a", "z", "A", "Z", "vert", "bleu clair", "crayon à papier"};
  for (const std::string& text : ends) EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  EXPECT_EQ(texts.size(), 26u + 26 + 26 + 2 + 1);
}

TEST(ScreenReader, EachAnnouncementInASentence) {
  using A = Announcement;
  const struct {
    Announcement what;
    const char* said;
  } cases[] = {
      {{A::DotReached, "3", 3, 20}, "Dot 3 of 20"},
      {{A::DotReached, "c", 3, 24}, "Dot c of 24"},
      {{A::PictureReady, "A"}, "The picture of A is ready to colour"},
      {{A::LetterChosen, "Q"}, "Letter Q"},
      {{A::CrayonChosen, "", 4}, "Red crayon"},
      {{A::CrayonChosen, "", 9}, "Light blue crayon"},
      {{A::PencilChosen, "", 1}, "Pencil on"},
      {{A::PencilChosen, "", 0, 0, true}, "Pencil off"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenReaderSentence(c.what), c.said);
}

}  // namespace
