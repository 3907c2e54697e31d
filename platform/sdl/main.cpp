// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: reads its command line, opens the window on the desktop backend with the
// system's printers and the gallery folder, finds the pictures, runs the program, and shuts the
// window and sound down when it has ended.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/desktop/desktop_printer.h"
#include "platform/desktop/gallery_folder.h"
#include "platform/machine.h"
#include "platform/mouse_machine.h"
#include "platform/picture_folder.h"
#include "platform/printer_machine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/translation.h"
#include "settings/language.h"
#include "settings/options.h"
#include "settings/settings.h"
#include "start/desktop_command.h"

namespace {

const char* environmentVariable(const char* name) { return std::getenv(name); }

// Enters the pictures folder; false (with its message) when a folder given cannot be entered.
// When none is found the program still runs, with one line saying where it looked.
bool enterPictureFolder(const std::string& given) {
  const PictureFolder found = findPictureFolder(placesOfThisProgram(given));
  if (found.folder.empty()) {
    std::fprintf(stderr, "zinnaby: %s\n", found.problem.c_str());
    return true;
  }
  if (chdir(found.folder.c_str()) == 0) return true;
  const std::string line = translated("cannot enter the pictures folder %s", {found.folder});
  std::fprintf(stderr, "zinnaby: %s\n", line.c_str());
  return false;
}

// Changed: writing a message never ends the program, whatever standard error is. A pipe nobody
// reads gives an error instead of SIGPIPE, and a closed standard stream is /dev/null, so that no
// file opened later (a picture in the gallery) takes its number and the messages.
void makeMessagesHarmless() {
  std::signal(SIGPIPE, SIG_IGN);
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);  // the lowest free number: fd
}

}  // namespace

int main(int argc, char** argv) {
  makeMessagesHarmless();
  const DesktopCommand command = parseDesktopCommand({argv + 1, argv + argc}, environmentVariable);
  setOptions(command.options);
  const std::string language = chooseLanguage(command.options.lang);  // the language of what follows, also of --help
  useLanguage(language, findLanguageFolder(placesOfThisProgram("")));
  switch (command.action) {
    case DesktopCommand::Help: std::fputs(desktopUsage(environmentVariable).c_str(), stdout); return 0;
    case DesktopCommand::Version: std::puts("zinnaby 3.0"); return 0;
    case DesktopCommand::SettingsHelp: std::fputs(settingsHelp().c_str(), stdout); return 0;
    case DesktopCommand::BadUsage:
      std::fprintf(stderr, "zinnaby: %s\n%s", command.problem.c_str(), desktopUsage(environmentVariable).c_str());
      return 2;
    case DesktopCommand::Run: break;
  }
  for (const std::string& problem : command.problems) std::fprintf(stderr, "zinnaby: %s\n", problem.c_str());
  const Options& chosen = command.options;
  GalleryFolder gallery(chosen.gallery.empty() ? GalleryFolder::fromEnvironment() : chosen.gallery);
  GalleryFolder* keeping = chosen.galleryOff ? nullptr : &gallery;  // gallery = off: none
  DesktopOptions window = command.window;
  window.pointerScale = chosen.pointerSize;
  window.voiceLanguage = chosen.voice ? language : "";
  int exitCode = 0;
  {
    SdlBackend desktop;
    std::string error;
    if (!desktop.open(window, error)) {
      std::fprintf(stderr, "zinnaby: %s\n", error.c_str());
      return 1;
    }
    if (!enterPictureFolder(chosen.pictures)) return 2;
    DesktopPrinterSettings printing;
    printing.gallery = keeping;  // where a page that reaches no printer is saved
    desktop.usePrinter(makeDesktopPrinter(printing));
    desktop.useGallery(keeping);
    installBackend(desktop);
    resetMachine();
    keepEachRelease(chosen.keepClicks);
    choosePrintedPage(chosen.printPage == Options::PrintPage::Picture ? PrintedPage::ColouringSheet
                                                                      : PrintedPage::Screen);
    exitCode = RunProgram();
  }  // the backend closes the window and the speaker, ends its printer's deliveries, shuts SDL down
  return exitCode;
}
