// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language from the setting, else from the environment's locale names, which
// look like ll_CC.CHARSET@MODIFIER; C and POSIX name no language. The languages themselves are
// the translations the build found in po/ (ZINNABY_LANGUAGES), each with its own name as its file
// translates "English" (language_names.inc), so a new .po file is a new language without a change
// here.
#include "settings/language.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <set>

#include "platform/formats/text_parts.h"
#include "platform/translation.h"

namespace {

// "de_AT.UTF-8@euro" -> "de_AT", "pt-BR" -> "pt_BR"; "" for C, POSIX or nothing.
std::string languageOfLocale(std::string name) {
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return "";
  if (name.size() > 2 && name[2] == '-') name[2] = '_';
  return name;
}

// The codes the environment asks for, in gettext's order of preference: the LANGUAGE list if
// there is one, else the locale's language.
std::vector<std::string> environmentLanguages(const platform::Environment& environment) {
  std::string locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = environment[variable]; !locale.empty()) break;
  locale = languageOfLocale(locale);
  if (locale.empty()) return {};  // gettext reads no LANGUAGE in the C locale
  std::vector<std::string> asked;
  for (const std::string& code : partsOf(environment["LANGUAGE"], ':'))
    if (!languageOfLocale(code).empty()) asked.push_back(languageOfLocale(code));
  if (asked.empty()) asked.push_back(locale);
  return asked;
}

std::mutex saidMutex;
std::set<std::string> said;  // the codes told of already

// Says once for each code that the program has no texts in it.
void sayEnglishInstead(const std::string& asked) {
  std::lock_guard lock(saidMutex);
  if (said.insert(asked).second) std::fprintf(stderr, "zinnaby: %s\n", noTextsIn(asked).c_str());
}

}  // namespace

std::string noTextsIn(const std::string& asked) {
  std::string known;
  for (const std::string& language : programLanguages()) known += " " + language;
  return "there are no texts in the language \"" + asked + "\" (there are:" + known + "); they are in English";
}

void toldOfLanguage(const std::string& asked) {
  std::lock_guard lock(saidMutex);
  said.insert(asked);
}

const std::vector<std::string>& programLanguages() {
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> all{"en"};
    for (const std::string& code : partsOf(ZINNABY_LANGUAGES, ' ')) all.push_back(code);
    return all;
  }();
  return languages;
}

std::string languageName(const std::string& language) {
  static const std::map<std::string, std::string> names = {
      // TRANSLATORS: your language's own name, as its speakers write it in a list of languages
      // (Deutsch, Français, Polski), not the word for English: the browser's Settings window lists
      // every language by it.
      {"en", translatable("English")},
#include "language_names.inc"
  };
  const auto found = names.find(language);
  return found == names.end() ? language : found->second;
}

std::string languageFor(const std::string& code) {
  const std::string asked = languageOfLocale(code);
  const std::string family = asked.substr(0, asked.find('_'));
  if (family.empty()) return "";
  for (const std::string& language : programLanguages())
    if (language == asked) return language;
  for (const std::string& language : programLanguages())
    if (language == family) return language;
  for (const std::string& language : programLanguages())  // pt: the Portuguese there is
    if (language.rfind(family + "_", 0) == 0) return language;
  return "";
}

// Changed: the texts come in the language of the setting or the environment; English, the
// source, shows as it always did.
std::string chooseLanguage(const std::string& setting, const platform::Environment& environment) {
  const std::vector<std::string> asked =
      setting.empty() ? environmentLanguages(environment) : std::vector<std::string>{setting};
  for (const std::string& code : asked)
    if (const std::string language = languageFor(code); !language.empty()) return language;
  if (!asked.empty()) sayEnglishInstead(asked.front());
  return "en";
}
