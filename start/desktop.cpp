// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's steps: its settings from the files, the environment and the command
// line; the window on the desktop backend, the system's printers and the gallery folder.
#include "start/desktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

#include "platform/desktop/desktop_printer.h"
#include "platform/desktop/gallery_folder.h"
#include "platform/desktop/state_file.h"
#include "platform/sdl/outside_ends.h"
#include "platform/sdl/sdl_backend.h"
#include "settings/settings.h"
#include "start/desktop_command.h"
#include "start/folders.h"
#include "start/start_up.h"

using namespace platform;

namespace {

// Changed: writing a message never ends the program, whatever standard error is. A pipe nobody
// reads gives an error instead of SIGPIPE, and a closed standard stream is /dev/null, so that no
// file opened later (a picture in the gallery) takes its number and the messages.
void makeMessagesHarmless() {
  std::signal(SIGPIPE, SIG_IGN);
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);  // the lowest free number: fd
}

class DesktopStart : public ProgramStart {
 public:
  DesktopStart(int argc, char** argv) : arguments_(argv + 1, argv + argc) {}

  Options settings() override {
    command_ = parseDesktopCommand(arguments_, Environment());
    return command_.options;
  }

  std::string languageFolder(const std::string&) override { return languageFolderOfThisProgram(); }

  // The settings are read again once their language is known, so that what cannot be used is
  // said in it.
  std::optional<int> answer() override {
    command_ = parseDesktopCommand(arguments_, Environment());
    if (command_.action == DesktopCommand::Run)
      for (const std::string& problem : command_.problems) std::fprintf(stderr, "zinnaby: %s\n", problem.c_str());
    switch (command_.action) {
      case DesktopCommand::Help: std::fputs(desktopUsage(Environment()).c_str(), stdout); return 0;
      case DesktopCommand::Version: std::puts("zinnaby 3.0"); return 0;
      case DesktopCommand::SettingsHelp: std::fputs(settingsHelp(command_.settings).c_str(), stdout); return 0;
      case DesktopCommand::CheckSettings:
        std::fputs(settingsCheck(command_).c_str(), stdout);
        return command_.problems.empty() ? 0 : 1;
      case DesktopCommand::BadUsage:
        std::fprintf(stderr, "zinnaby: %s\n%s", command_.problem.c_str(), desktopUsage(Environment()).c_str());
        return 2;
      case DesktopCommand::Run: break;
    }
    return std::nullopt;
  }

  bool enterPictures(const Options& options) override {
    return enterPictureFolder(options.pictures, options.puzzles, "zinnaby");
  }

  Backend* openBackend(const Options& options, const std::string& language) override {
    DesktopOptions window = command_.window;
    window.pointerScale = options.pointerSize;
    window.voiceLanguage = options.voice ? language : "";
    std::string error;
    if (desktop_.emplace().open(window, error)) return &*desktop_;
    std::fprintf(stderr, "zinnaby: %s\n", error.c_str());
    return nullptr;
  }

  // The gallery folder keeps the pictures, and a page that reaches no printer (gallery = off: none).
  void equip(const Options& options) override {
    gallery_.emplace(options.gallery.empty() ? GalleryFolder::fromEnvironment() : options.gallery);
    GalleryFolder* keeping = options.galleryOff ? nullptr : &*gallery_;
    DesktopPrinterSettings printing;
    printing.gallery = keeping;
    printing.verdictReady = wakeTheWait;
    desktop_->usePrinter(makeDesktopPrinter(printing));
    desktop_->useGallery(keeping);
    desktop_->usePrintRecord(&printRecord_);
  }

 private:
  std::vector<std::string> arguments_;
  DesktopCommand command_;
  std::optional<GalleryFolder> gallery_;
  StateFile printRecord_ = StateFile::named("prints");
  // Closes the window and the speaker, ends its printer's deliveries (which may save a page in
  // the gallery) and shuts the window library down, before the gallery goes.
  std::optional<SdlBackend> desktop_;
};

}  // namespace

int startDesktop(int argc, char** argv) {
  makeMessagesHarmless();
  DesktopStart desktop(argc, argv);
  return startProgram(desktop);
}
