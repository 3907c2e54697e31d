// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's steps: the site's settings file, those the browser keeps and the address's, the
// browser's own languages standing where a desktop has its environment's, the one catalogue
// fetched, a teacher's pack fetched, the web backend on the page's canvas; and a change in the
// Settings window put in force at once.
#include "start/browser.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/puzzle_pack_machine.h"
#include "platform/translation.h"
#include "platform/web/page.h"
#include "platform/web/web_backend.h"
#include "start/page_settings.h"
#include "start/start_up.h"

using namespace platform;

namespace {

constexpr const char* LanguageFolder = "/languages";
constexpr const char* PackFolder = "/puzzles";  // beside the pictures, which are at the root

WebBackend browser;  // the page's callbacks hold it beyond the program's end

class BrowserStart : public ProgramStart {
 public:
  Options settings() override {
    pageAwaitSiteSettings();
    return pageOptions();
  }

  // The browser's languages in the order of the user's choice, as LANGUAGE lists them.
  Environment environment() override {
    char* asked = pageLanguages();
    languages_ = asked;
    std::free(asked);
    return Environment([this](const char* name) {
      return std::strcmp(name, "LANGUAGE") == 0 ? languages_.c_str() : static_cast<const char*>(std::getenv(name));
    });
  }

  // Only the chosen language's catalogue is fetched.
  std::string languageFolder(const std::string& language) override {
    pageLoadLanguage(language.c_str(), LanguageFolder);
    return LanguageFolder;
  }

  // The pictures come with the page. A teacher's puzzles are a pack of the page's: `browser`,
  // those the maker saved in this browser, or `example`, the example pack.
  bool enterPictures(const Options& options) override {
    if (!options.puzzles.empty()) pageLoadPack(options.puzzles.c_str(), PackFolder);
    choosePuzzlePack(options.puzzles, "/");
    return true;
  }

  Backend* openBackend(const Options& options, const std::string& language) override {
    pageShowTexts();
    browser.open(options.pointerSize, options.voice ? language : "");
    return &browser;
  }

  void equip(const Options& options) override { browser.keepPictures(!options.galleryOff); }

  // Changed: the page never ends. After the farewell the program starts again at its mascot, as
  // if the page had just opened; the gallery keeps what it kept. A fault still ends it, and the
  // test mode ends as the replay tool does.
  int ended(int exitCode) override {
    again_ = exitCode == 0 && !browser.inTestMode();
    browser.ended(exitCode, again_);
    return exitCode;
  }
  bool again() const { return again_; }

 private:
  std::string languages_;
  bool again_ = false;
};

}  // namespace

// Puts the kept settings and the address's in force again, at once: those the program reads as
// it goes count from now on; a change of any other has the page start the program anew.
extern "C" EMSCRIPTEN_KEEPALIVE void zinnabyApplySettings() {
  const Options chosen = pageOptions();
  setOptions(chosen);
  tellMachine(chosen);
  browser.keepPictures(!chosen.galleryOff);
}

// The page's texts are looked up where the program's are.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webTranslated(const char* english) {
  static std::string text;
  text = translated(english);
  return text.c_str();
}

int startBrowser() {
  BrowserStart start;
  int status = 0;
  do {
    status = startProgram(start);
  } while (start.again());
  return status;
}
