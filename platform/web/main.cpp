// The page's program: the options its address gives, the texts of its language, the web backend
// on the page's canvas, the program on it, and the page told how it ended.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/language.h"
#include "platform/machine.h"
#include "platform/settings/settings_files.h"
#include "platform/translation.h"
#include "platform/web/page.h"
#include "platform/web/web_backend.h"

namespace {

constexpr const char* LanguageFolder = "/languages";

// ?name=value in the address, as a settings file's lines; a line that cannot be used is told
// on the console and ignored. The browser's own languages stand where a desktop has its
// environment's.
void ChooseOptions() {
  char* languages = pageLanguages();
  setenv("LANGUAGE", languages, 1);
  std::free(languages);
  Settings settings;
  std::vector<std::string> problems;
  char* text = pageSettingsText();
  readSettingsText(text, "the page's address", settings, problems);
  std::free(text);
  for (const std::string& problem : problems) std::fprintf(stderr, "zinnaby: %s\n", problem.c_str());
  setOptions(settings.resolved());
}

// The texts of the program's language: only its catalogue is fetched.
void ChooseLanguage() {
  const std::string language = programLanguage();
  pageLoadLanguage(language.c_str(), LanguageFolder);
  useLanguageFolder(LanguageFolder);
  pageShowTexts();
}

}  // namespace

// The page's texts are looked up where the program's are.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webTranslated(const char* english) {
  static std::string text;
  text = translated(english);
  return text.c_str();
}

int main() {
  static WebBackend browser;  // the page's callbacks hold it beyond the program's end
  ChooseOptions();
  ChooseLanguage();
  browser.open();
  installBackend(browser);
  resetMachine();
  const int exitCode = RunProgram();
  browser.ended(exitCode);
  return exitCode;
}
