// The program's language: the option first, then the environment in gettext's order.
#include "platform/language.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/options.h"

namespace {

TEST(ProgramLanguage, TheOptionThenTheEnvironmentThenEnglish) {
  const struct {
    const char *option, *language, *all, *messages, *lang, *want;
  } cases[] = {
      {"", "", "", "", "", "en"},
      {"", "", "", "", "fr_FR.UTF-8", "fr_FR"},
      {"", "", "", "", "C.UTF-8", "en"},
      {"", "", "", "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"},
      {"", "", "it_IT@euro", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT"},
      {"", "pl:en", "it_IT", "", "", "pl"},
      {"tr", "pl", "it_IT", "", "", "tr"},
  };
  for (const auto& c : cases) {
    Options chosen;
    chosen.lang = c.option;
    setOptions(chosen);
    setenv("LANGUAGE", c.language, 1);
    setenv("LC_ALL", c.all, 1);
    setenv("LC_MESSAGES", c.messages, 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(programLanguage(), c.want) << c.option << "|" << c.language << "|" << c.all << "|" << c.lang;
  }
  setOptions(Options{});
}

}  // namespace
