// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the options the browser keeps and its address gives, the texts of its
// language, the web backend on the page's canvas, the program on it, and the page told how it
// ended.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/machine.h"
#include "platform/mouse_machine.h"
#include "platform/printer_machine.h"
#include "platform/translation.h"
#include "platform/web/page.h"
#include "platform/web/web_backend.h"
#include "settings/language.h"
#include "settings/options.h"
#include "start/page_settings.h"

namespace {

constexpr const char* LanguageFolder = "/languages";

WebBackend browser;  // the page's callbacks hold it beyond the program's end

// The settings the program reads as it goes, which a change in the Settings window puts in force
// at once.
void HandLiveSettings() {
  choosePrintedPage(options().printPage == Options::PrintPage::Picture ? PrintedPage::ColouringSheet
                                                                       : PrintedPage::Screen);
  browser.keepPictures(!options().galleryOff);
}

// The texts of the program's language, the browser's own languages standing where a desktop
// has its environment's: only that language's catalogue is fetched.
void ChooseLanguage() {
  char* languages = pageLanguages();
  setenv("LANGUAGE", languages, 1);
  std::free(languages);
  const std::string language = chooseLanguage(options().lang);
  pageLoadLanguage(language.c_str(), LanguageFolder);
  useLanguage(language, LanguageFolder);
  pageShowTexts();
}

}  // namespace

// Puts the kept settings and the address's in force again, at once.
extern "C" EMSCRIPTEN_KEEPALIVE void zinnabyApplySettings() {
  chooseWebOptions();
  HandLiveSettings();
}

// The page's texts are looked up where the program's are.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webTranslated(const char* english) {
  static std::string text;
  text = translated(english);
  return text.c_str();
}

int main() {
  chooseWebOptions();
  ChooseLanguage();
  browser.open(options().pointerSize, options().voice ? programLanguage() : "");
  installBackend(browser);
  resetMachine();
  keepEachRelease(options().keepClicks);
  HandLiveSettings();
  const int exitCode = RunProgram();
  browser.ended(exitCode);
  return exitCode;
}
