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
