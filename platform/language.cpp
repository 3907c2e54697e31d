// The program's language from the option, else from the environment's locale names, which
// look like ll_CC.CHARSET@MODIFIER; C and POSIX name no language.
#include "platform/language.h"

#include <cstdlib>

#include "platform/options.h"

namespace {

// "de_AT.UTF-8@euro" -> "de_AT"; "" for C, POSIX or nothing.
std::string languageOfLocale(std::string name) {
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return "";
  return name;
}

}  // namespace

std::string programLanguage() {
  if (!options().lang.empty()) return options().lang;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == 0) continue;
    std::string first = value;
    first = first.substr(0, first.find(':'));  // LANGUAGE lists languages in order
    const std::string language = languageOfLocale(first);
    if (!language.empty()) return language;
  }
  return "en";
}
