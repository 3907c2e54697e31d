// SPDX-License-Identifier: GPL-3.0-or-later
// A language's plural rule read from its header: each language of po/ gives each number the form
// its grammar does; C's precedence, and a rule that cannot be read refused rather than run.
#include "platform/formats/plural_forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/formats/message_catalogue.h"

namespace {

PluralForms RuleOf(const std::string& language) {
  std::ifstream in(std::string(ZINNABY_LANGUAGE_DIR) + "/" + language + ".mo", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string problem;
  const auto catalogue = MessageCatalogue::read(bytes, problem);
  if (!catalogue) ADD_FAILURE() << language << ": " << problem;
  return catalogue ? catalogue->pluralForms() : PluralForms();
}

// The forms of the numbers 0, 1, 2, 3, 4, 5, 11, 12, 21, 22, 25, 101, 102, 103, 111, 1000, as the
// grammars have them.
TEST(PluralForms, EachLanguageGivesEachNumberItsForm) {
  const std::vector<unsigned long> numbers = {0, 1, 2, 3, 4, 5, 11, 12, 21, 22, 25, 101, 102, 103, 111, 1000};
  const std::string germanic = "1011111111111111", french = "0011111111111111";
  const std::string slavic = "2011122201201122";  // 1, 21, 101 ... one; 2-4, 22-24 ... a few; the rest many
  const std::string czech = "2011122222222222";   // 1; 2-4; the rest
  const std::map<std::string, std::string> forms = {
      {"ca", germanic},  {"cs", czech},
      {"da", germanic},  {"de", germanic},
      {"es", germanic},  {"fi", germanic},
      {"fr", french},    {"hr", slavic},
      {"hu", germanic},  {"id", std::string(16, '0')},
      {"it", germanic},  {"nb", germanic},
      {"nl", germanic},  {"pl", "2011122221221122"},  // only 1 takes the first
      {"pt_BR", french}, {"ro", "1011111122211112"},  // 0 and 2-19 (also 101-119); 20 and more "de"
      {"sk", czech},     {"sl", "3012233333301233"},  // by n % 100: 1; 2; 3-4; the rest
      {"sv", germanic},  {"tr", germanic},
      {"uk", slavic}};
  int languages = 0;
  for (const auto& po : std::filesystem::directory_iterator(std::string(ZINNABY_SOURCE_DIR) + "/po")) {
    if (po.path().extension() != ".po") continue;
    const std::string language = po.path().stem();
    ++languages;
    const auto expected = forms.find(language);
    ASSERT_NE(expected, forms.end()) << "no forms for " << language << " in this test";
    const PluralForms rule = RuleOf(language);
    for (size_t k = 0; k < numbers.size(); ++k)
      EXPECT_EQ(rule.formFor(numbers[k]), expected->second[k] - '0') << language << " " << numbers[k];
  }
  EXPECT_EQ(languages, int(forms.size()));
}

TEST(PluralForms, ARuleIsReadAsCReadsIt) {
  const struct {
    const char* rule;
    unsigned long n;
    int form;
  } cases[] = {
      {"nplurals=6; plural=1 + 2 * 2;", 0, 5},    // * before +
      {"nplurals=6; plural=(1 + 2) * 1;", 0, 3},  // brackets first
      {"nplurals=6; plural=n - 1 - 1;", 5, 3},    // left to right
      {"nplurals=3; plural=n<=2 ? n>=2 ? 2 : 1 : 0;", 2, 2},
      {"nplurals=2; plural=!(n%10);", 20, 1},
      {"nplurals=2; plural=n != 1 && n != 2;", 2, 0},  // != before &&
      {"nplurals=2; plural=n == 1 || n == 2;", 2, 1},
      {"nplurals=2; plural=n / 0 + n % 0;", 7, 0},  // a division by 0 gives 0
      {"nplurals=2; plural=n;", 5, 0},              // a form the rule does not have: the first
      {"  nplurals = 2 ;  plural = ( n > 1 ) ;", 2, 1},
  };
  for (const auto& c : cases) {
    const auto rule = PluralForms::read(c.rule);
    ASSERT_TRUE(rule) << c.rule;
    EXPECT_EQ(rule->formFor(c.n), c.form) << c.rule;
  }
}

TEST(PluralForms, ARuleThatCannotBeReadIsRefused) {
  const std::string deep = "nplurals=2; plural=" + std::string(60, '(') + "n" + std::string(60, ')') + ";";
  for (const std::string& rule : std::vector<std::string>{
           "", "plural=n != 1;", "nplurals=2;", "nplurals=0; plural=0;", "nplurals=2; plural=n !;",
           "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n ? 1;", "nplurals=2; plural=system(1);",
           "nplurals=2; plural=n != 1 )", deep, "nplurals=2; plural=" + std::string(2000, '1') + ";"})
    EXPECT_FALSE(PluralForms::read(rule)) << rule;
  const PluralForms english;
  EXPECT_EQ(english.formFor(1), 0);
  EXPECT_EQ(english.formFor(0), 1);
  EXPECT_EQ(english.formFor(2), 1);
}

}  // namespace
