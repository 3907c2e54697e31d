// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the options the browser keeps and its address gives, the texts of its
// language, the web backend on the page's canvas, the program on it, and the page told how it
// ended.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/language.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/puzzle_pack_machine.h"
#include "platform/translation.h"
#include "platform/web/page.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_settings.h"

namespace {

constexpr const char* LanguageFolder = "/languages";

// The texts of the program's language, the browser's own languages standing where a desktop
// has its environment's: only that language's catalogue is fetched.
void ChooseLanguage() {
  char* languages = pageLanguages();
  setenv("LANGUAGE", languages, 1);
  std::free(languages);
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
  chooseWebOptions();
  ChooseLanguage();
  // The maker's puzzles are the pack `browser` beside the pictures, the example pack `example`.
  if (options().puzzles == "browser") pageLoadPuzzles("/puzzles/browser");
  choosePuzzlePack(options().puzzles, "/");
  browser.open();
  installBackend(browser);
  resetMachine();
  const int exitCode = RunProgram();
  browser.ended(exitCode);
  return exitCode;
}
