// SPDX-License-Identifier: GPL-3.0-or-later
// The texts in the program's language: looked up in its catalogue, with their values filled in,
// and English, said once, when the catalogue cannot be read.
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TranslationTest : public ::testing::Test {
 protected:
  void TearDown() override { useLanguage("en", ""); }
  static void Speak(const char* language) { useLanguage(language, ZINNABY_LANGUAGE_DIR); }
};

TEST_F(TranslationTest, ATextComesInTheProgramsLanguage) {
  const struct {
    const char *language, *english, *shown;
  } cases[] = {
      {"en", "Press a key to go back", "Press a key to go back"},
      {"de", "Press a key to go back", "Drück eine Taste, dann geht es zurück"},
      {"pl", "light blue", "jasnoniebieski"},
      {"pt_BR", "Full screen", "Tela cheia"},
      {"de", "a text nobody translated", "a text nobody translated"},
  };
  for (const auto& c : cases) {
    Speak(c.language);
    EXPECT_EQ(translated(c.english), c.shown) << c.language;
  }
}

TEST_F(TranslationTest, ValuesFillInTheirPlaces) {
  Speak("en");
  EXPECT_EQ(translated("The printer \"%s\"", {"Office"}), "The printer \"Office\"");
  EXPECT_EQ(translated("cannot open the display %s: %s", {"DISPLAY=:9", "no answer"}),
            "cannot open the display DISPLAY=:9: no answer");
  EXPECT_EQ(translated("%2$s before %1$s, 100% and %d", {"one", "two"}), "two before one, 100% and %d");
  EXPECT_EQ(translated("%s and %s", {"only one"}), "only one and %s");  // a missing value leaves its place
  Speak("tr");
  EXPECT_EQ(translated("The printer \"%s\"", {"Ofis"}), "\"Ofis\" yazıcısı");
}

// Where a number meets a noun the language's own form for the number is taken: Polish and Czech
// have three, Ukrainian three others, Slovenian four; a text no catalogue has is English's.
TEST_F(TranslationTest, ANumberTakesItsPluralFormInTheProgramsLanguage) {
  const struct {
    const char* language;
    unsigned long prints;
    const char* shown;
  } cases[] = {
      {"en", 1, "Printing is resting: 1 print an hour."},
      {"en", 2, "Printing is resting: 2 prints an hour."},
      {"pl", 1, "Drukowanie ma przerwę: 1 wydruk na godzinę."},
      {"pl", 2, "Drukowanie ma przerwę: 2 wydruki na godzinę."},
      {"pl", 5, "Drukowanie ma przerwę: 5 wydruków na godzinę."},
      {"pl", 22, "Drukowanie ma przerwę: 22 wydruki na godzinę."},
      {"pl", 12, "Drukowanie ma przerwę: 12 wydruków na godzinę."},
      {"cs", 1, "Tisk má přestávku: 1 tisk za hodinu."},
      {"cs", 2, "Tisk má přestávku: 2 tisky za hodinu."},
      {"cs", 5, "Tisk má přestávku: 5 tisků za hodinu."},
      {"uk", 1, "Перерва в друці: 1 сторінка на годину."},
      {"uk", 2, "Перерва в друці: 2 сторінки на годину."},
      {"uk", 5, "Перерва в друці: 5 сторінок на годину."},
      {"uk", 21, "Перерва в друці: 21 сторінка на годину."},
      {"uk", 11, "Перерва в друці: 11 сторінок на годину."},
      {"sl", 1, "Tiskanje ima premor: 1 izpis na uro."},
      {"sl", 2, "Tiskanje ima premor: 2 izpisa na uro."},
      {"sl", 3, "Tiskanje ima premor: 3 izpisi na uro."},
      {"sl", 5, "Tiskanje ima premor: 5 izpisov na uro."},
      {"sl", 101, "Tiskanje ima premor: 101 izpis na uro."},
  };
  for (const auto& c : cases) {
    Speak(c.language);
    EXPECT_EQ(translatedPlural("Printing is resting: %s print an hour.", "Printing is resting: %s prints an hour.",
                               c.prints, {std::to_string(c.prints)}),
              c.shown)
        << c.language << " " << c.prints;
  }
  Speak("pl");
  EXPECT_EQ(translatedPlural("%s cat", "%s cats", 1, {"1"}), "1 cat");
  EXPECT_EQ(translatedPlural("%s cat", "%s cats", 5, {"5"}), "5 cats");
}

TEST_F(TranslationTest, AMissingCatalogueIsSaidOnceAndTheTextsStayEnglish) {
  ::testing::internal::CaptureStderr();
  useLanguage("fr", "/nonexistent/languages");
  const std::string first = translated("Close"), second = translated("Full screen");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, "Close");
  EXPECT_EQ(second, "Full screen");
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("/nonexistent/languages/fr.mo"), std::string::npos) << said;
}

}  // namespace
