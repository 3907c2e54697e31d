// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: the option first, then the environment in gettext's order, each code
// taken to a language the program has, and English with one line for a code it has not; each
// language by its own name.
#include "settings/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

class ProgramLanguageTest : public ::testing::Test {
 protected:
  static void SetEnvironment(const char* language, const char* all, const char* messages, const char* lang) {
    setenv("LANGUAGE", language, 1);
    setenv("LC_ALL", all, 1);
    setenv("LC_MESSAGES", messages, 1);
    setenv("LANG", lang, 1);
  }
};

TEST_F(ProgramLanguageTest, TheLanguagesAreEnglishAndTheTranslations) {
  const std::vector<std::string>& languages = programLanguages();
  ASSERT_FALSE(languages.empty());
  EXPECT_EQ(languages.front(), "en");
  size_t translations = 0;
  for (const auto& po : std::filesystem::directory_iterator(std::string(ZINNABY_SOURCE_DIR) + "/po")) {
    if (po.path().extension() != ".po") continue;
    ++translations;
    EXPECT_NE(std::find(languages.begin(), languages.end(), po.path().stem()), languages.end()) << po.path();
  }
  EXPECT_EQ(languages.size(), translations + 1);
}

// Each language by its own name, as its file translates "English": a file that leaves it
// untranslated, or gives the English word for its language, would list it as another one.
TEST_F(ProgramLanguageTest, EachLanguageHasItsOwnName) {
  std::set<std::string> names;
  for (const std::string& language : programLanguages()) {
    const std::string name = languageName(language);
    EXPECT_TRUE(names.insert(name).second) << language << " is called " << name << " as another is";
    if (language != "en") {
      EXPECT_NE(name, "English") << language;
    }
  }
  EXPECT_EQ(languageName("en"), "English");
  EXPECT_EQ(languageName("de"), "Deutsch");
  EXPECT_EQ(languageName("pl"), "Polski");
  EXPECT_EQ(languageName("uk"), "Українська");
}

TEST_F(ProgramLanguageTest, ACodeGivesTheLanguageItAsksFor) {
  const struct {
    const char *code, *language;
  } cases[] = {{"de", "de"},
               {"de_AT", "de"},
               {"de-CH", "de"},
               {"fr_FR.UTF-8", "fr"},
               {"pt_BR", "pt_BR"},
               {"pt-BR", "pt_BR"},
               {"pt", "pt_BR"},
               {"pt_PT", "pt_BR"},
               {"en", "en"},
               {"en_GB", "en"},
               {"sv_SE@euro", "sv"},
               {"ja", ""},
               {"C", ""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(languageFor(c.code), c.language) << c.code;
}

TEST_F(ProgramLanguageTest, TheOptionThenTheEnvironmentThenEnglish) {
  const struct {
    const char *option, *language, *all, *messages, *lang, *want;
  } cases[] = {
      {"", "", "", "", "", "en"},
      {"", "", "", "", "fr_FR.UTF-8", "fr"},
      {"", "", "", "", "C.UTF-8", "en"},
      {"", "", "", "de_AT.UTF-8", "fr_FR.UTF-8", "de"},
      {"", "", "it_IT@euro", "de_DE.UTF-8", "fr_FR.UTF-8", "it"},
      {"", "pl:en", "it_IT", "", "", "pl"},
      {"", "ja:cs:de", "it_IT.UTF-8", "", "", "cs"},  // the first of the list the program has
      {"", "ja:en:de", "it_IT.UTF-8", "", "", "en"},  // English is one of the program's languages
      {"", "de", "", "", "C.UTF-8", "en"},            // no LANGUAGE in the C locale
      {"", "pt", "", "", "en_US.UTF-8", "pt_BR"},
      {"tr", "pl", "it_IT", "", "", "tr"},
      {"pt_BR", "", "", "", "de_DE.UTF-8", "pt_BR"},
  };
  for (const auto& c : cases) {
    SetEnvironment(c.language, c.all, c.messages, c.lang);
    EXPECT_EQ(chooseLanguage(c.option), c.want) << c.option << "|" << c.language << "|" << c.all << "|" << c.lang;
  }
}

TEST_F(ProgramLanguageTest, ACodeTheProgramHasNotGivesEnglishAndOneLine) {
  SetEnvironment("", "", "", "C.UTF-8");
  ::testing::internal::CaptureStderr();
  const std::string first = chooseLanguage("xx"), second = chooseLanguage("xx");
  SetEnvironment("", "", "", "ja_JP.UTF-8");
  const std::string fromTheEnvironment = chooseLanguage("");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, "en");
  EXPECT_EQ(second, "en");
  EXPECT_EQ(fromTheEnvironment, "en");
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_NE(said.find("\"xx\""), std::string::npos) << said;
  EXPECT_NE(said.find("\"ja_JP\""), std::string::npos) << said;
  EXPECT_NE(said.find("pt_BR"), std::string::npos) << "the line names the languages there are: " << said;
  EXPECT_NE(said.find("English"), std::string::npos) << said;
}

}  // namespace
