// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's options: the table of settings read from its files, the environment and
// the command line, in that order, plus the options only the desktop program has.
#include "start/desktop_command.h"

#include <cstdio>

#include "platform/desktop/gallery_folder.h"
#include "platform/translation.h"
#include "settings/command_line.h"
#include "settings/settings_files.h"

using namespace platform;

namespace {

bool isSet(const std::string& value) { return !value.empty() && value != "0"; }

// ZINNABY_WINDOWED and ZINNABY_KIOSK, older than the settings: a layer between the files and
// the command line. What a lock leaves out of them is told.
void applyEnvironment(DesktopCommand& command, Settings& settings, const Environment& environment) {
  DesktopOptions& window = command.window;
  auto set = [&](const char* name, const char* value) {
    if (std::string leftOut = settings.set(name, value); !leftOut.empty()) command.problems.push_back(leftOut);
  };
  const std::string windowed = environment["ZINNABY_WINDOWED"];
  if (isSet(windowed)) {
    set("fullscreen", "off");
    int width = 0, height = 0;
    if (std::sscanf(windowed.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
      window.windowWidth = width;
      window.windowHeight = height;
    }
  }
  if (isSet(environment["ZINNABY_KIOSK"])) set("kiosk", "on");
}

DesktopCommand badUsage(const std::string& problem) {
  DesktopCommand command;
  command.action = DesktopCommand::BadUsage;
  command.problem = problem;
  return command;
}

}  // namespace

const std::vector<ProgramOption>& desktopProgramOptions() {
  static const std::vector<ProgramOption> own = {
      // TRANSLATORS: FILE stays as it is: the option shows it so.
      {"--settings", "FILE", translatable("read the settings from FILE instead of the settings files")},
      {"--settings-help", "", translatable("list every setting with its default and allowed values, and exit")},
      {"--check-settings", "",
       translatable("read every settings file in force, say each line that cannot be used, and exit")},
      {"--help", "", translatable("show this help and exit")},
      {"-h", "", translatable("the same as --help")},
      {"--version", "", translatable("show the version and exit")},
  };
  return own;
}

DesktopCommand parseDesktopCommand(const std::vector<std::string>& arguments, const Environment& environment) {
  const CommandLine line = readCommandLine(arguments, desktopProgramOptions());
  const auto given = line.own.find("--settings");
  SettingsInForce read = readSettingsInForce(environment, given == line.own.end() ? "" : given->second);
  DesktopCommand command;
  command.settings = read.settings;
  command.files = read.files;
  command.problems = read.problems;
  Settings& settings = read.settings;
  // --help and the like answer at once, whatever comes after them, in the language the settings
  // and the command line ask for.
  for (const auto& [option, action] : {std::pair{"--help", DesktopCommand::Help},
                                       {"-h", DesktopCommand::Help},
                                       {"--version", DesktopCommand::Version},
                                       {"--settings-help", DesktopCommand::SettingsHelp},
                                       {"--check-settings", DesktopCommand::CheckSettings}})
    if (line.own.count(option)) {
      Settings asked = settings;
      applyCommandLine(line, asked);
      command.action = action;
      command.options.lang = asked.resolved().lang;
      return command;
    }
  if (!line.problem.empty()) return badUsage(line.problem);
  if (!line.operands.empty()) return badUsage("unknown option " + line.operands.front());
  applyEnvironment(command, settings, environment);
  if (const std::string problem = applyCommandLine(line, settings, &command.problems); !problem.empty())
    return badUsage(problem);
  command.options = settings.resolved();
  command.window.kiosk = command.options.kiosk;
  command.window.fullScreen = command.options.fullscreen || command.options.kiosk;  // the lock holds the whole screen
  return command;
}

std::string settingsCheck(const DesktopCommand& command) {
  return settingsCheck(SettingsInForce{command.settings, command.files, command.problems});
}

std::string desktopUsage(const Environment& environment) {
  std::string usage =
      // TRANSLATORS: the usage text of zinnaby --help, lines of at most 79 characters; the names in
      // capitals and the options stay as they are.
      translated("usage: zinnaby [OPTION]...\nConnect the dots and colour, for young children.\n") + "\n";
  usage += optionLines(desktopProgramOptions());
  std::vector<std::string> files = settingsFiles(environment);
  std::string machineFiles;
  for (size_t i = 0; i + 1 < files.size(); ++i) machineFiles += (i ? ", " : "") + files[i];
  usage += "\n" + translated(
                      // TRANSLATORS: %s are the settings file of this account, those of every account, the
                      // gallery folder.
                      "Every option is a setting too (zinnaby --settings-help lists them): a line "
                      "\"name = value\"\n"
                      "in %s for this account, or in %s\n"
                      "for every account; the command line wins.\n"
                      "The printer: PRINTER names it, else the system's default printer.\n"
                      "The language: --lang, else LANGUAGE, LC_ALL, LC_MESSAGES or LANG.\n"
                      "The gallery: %s (ZINNABY_GALLERY or --gallery DIR choose another).\n"
                      "ZINNABY_WINDOWED=1 (or WIDTHxHEIGHT) starts in a window, ZINNABY_KIOSK=1 locks.\n",
                      {files.back(), machineFiles, GalleryFolder::fromEnvironment()});
  return usage;
}
