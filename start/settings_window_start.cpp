// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-settings' steps: the settings files in force (the language among them), no pictures,
// a window on the desktop backend, and the settings window as the program.
#include "start/settings_window_start.h"

#include <cstdio>
#include <optional>

#include "platform/sdl/sdl_backend.h"
#include "platform/translation.h"
#include "settings/command_line.h"
#include "settings_window/settings_window.h"
#include "start/folders.h"
#include "start/start_up.h"

using namespace platform;

namespace {

const std::vector<ProgramOption>& ownOptions() {
  static const std::vector<ProgramOption> own = {
      {"--settings", "FILE", translatable("change FILE instead of this account's settings file")},
      // TRANSLATORS: CODE stays as it is.
      {"--lang", "CODE", translatable("the window in this language")},
      {"--help", "", translatable("show this help and exit")},
      {"-h", "", translatable("the same as --help")},
      {"--version", "", translatable("show the version and exit")},
  };
  return own;
}

class SettingsWindowStart : public ProgramStart {
 public:
  SettingsWindowStart(int argc, char** argv) : line_(readCommandLine({argv + 1, argv + argc}, ownOptions())) {}

  // The files in force; --lang chooses the window's language instead.
  Options settings() override {
    read();
    Settings asked = files_.inForce.settings;
    if (const auto lang = line_.own.find("--lang"); lang != line_.own.end())
      languageProblem_ = asked.set("lang", lang->second);
    return asked.resolved();
  }

  std::string languageFolder(const std::string&) override { return languageFolderOfThisProgram(); }

  // The files are read again once their language is known, so that their problems are said in it.
  std::optional<int> answer() override {
    if (line_.own.count("--help") || line_.own.count("-h")) return usage(stdout, 0);
    if (line_.own.count("--version")) return std::puts("zinnaby-settings 3.0"), 0;
    if (!line_.problem.empty() || !line_.operands.empty() || !line_.settings.empty() || !languageProblem_.empty()) {
      const std::string problem = !line_.problem.empty()      ? line_.problem
                                  : !languageProblem_.empty() ? languageProblem_
                                  : !line_.operands.empty()   ? "unknown option " + line_.operands.front()
                                                              : "unknown option --" + line_.settings.front().first;
      std::fprintf(stderr, "zinnaby-settings: %s\n", problem.c_str());
      return usage(stderr, 2);
    }
    read();
    return std::nullopt;
  }

  bool enterPictures(const Options&) override { return true; }  // it shows none

  // A window of its own, whatever the files say of the child's full screen.
  Backend* openBackend(const Options&, const std::string&) override {
    DesktopOptions window;
    window.fullScreen = false;
    window.title = translated("Zinnaby settings");
    std::string error;
    if (desktop_.emplace().open(window, error)) return &*desktop_;
    std::fprintf(stderr, "zinnaby-settings: %s\n", error.c_str());
    return nullptr;
  }

  int run() override { return RunSettingsWindow(files_); }

 private:
  void read() {
    const auto given = line_.own.find("--settings");
    files_.userFile = given != line_.own.end() ? given->second : userSettingsFile(Environment());
    files_.inForce = readSettingsInForce(Environment(), given != line_.own.end() ? given->second : "");
  }

  int usage(FILE* to, int status) {
    std::fputs(translated(
                   // TRANSLATORS: the usage text of zinnaby-settings --help, lines of at most 79
                   // characters; the option and the names in capitals stay as they are.
                   "usage: zinnaby-settings [OPTION]...\n"
                   "Zinnaby's settings in a window, for a grown-up: it changes this account's\n"
                   "settings file and keeps every line of it that it does not change.\n")
                   .c_str(),
               to);
    std::fputs(("\n" + optionLines(ownOptions(), false)).c_str(), to);
    return status;
  }

  CommandLine line_;
  std::string languageProblem_;  // a --lang that is no language code
  SettingsWindowFiles files_;
  std::optional<SdlBackend> desktop_;
};

}  // namespace

int startSettingsWindow(int argc, char** argv) {
  SettingsWindowStart start(argc, argv);
  return startProgram(start);
}
