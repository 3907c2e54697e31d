// SPDX-License-Identifier: GPL-3.0-or-later
// The steps in their order. An answer (--help) needs the language, so it comes after it; the
// pictures folder is entered before the backend opens, so that a folder that cannot be entered
// never opens a window.
#include "start/start_up.h"

#include "app/program.h"
#include "platform/mouse_machine.h"
#include "platform/printer_machine.h"
#include "platform/translation.h"
#include "settings/language.h"

using namespace platform;

int startProgram(ProgramStart& start) {
  const Options chosen = start.settings();
  setOptions(chosen);
  const std::string language = chooseLanguage(chosen.lang, start.environment());
  useLanguage(language, start.languageFolder(language));
  if (const std::optional<int> answer = start.answer()) return *answer;
  if (!start.enterPictures(chosen)) return 2;
  Backend* backend = start.openBackend(chosen, language);
  if (backend == nullptr) return 1;
  installBackend(*backend);
  resetMachine();
  tellMachine(chosen);
  start.equip(chosen);
  return start.ended(start.run());
}

int ProgramStart::run() { return RunProgram(); }

void tellMachine(const Options& options) {
  keepEachRelease(options.keepClicks);
  choosePrintedPage(options.printPage == Options::PrintPage::Picture ? PrintedPage::ColouringSheet
                                                                     : PrintedPage::Screen);
  keepPrintRecord(options.printsPerHour > 0);  // a program nobody has set up keeps nothing
}
