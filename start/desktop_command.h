// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line, settings files and environment: the options of the
// table of settings, the window they ask for, and the program's own --help and --version.
#pragma once

#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/sdl/desktop_options.h"
#include "settings/command_line.h"
#include "settings/options.h"
#include "settings/settings.h"

struct DesktopCommand {
  enum Action { Run, Help, Version, SettingsHelp, CheckSettings, BadUsage } action = Run;
  Options options;                    // every option, as the settings and the command line left it
  platform::DesktopOptions window;    // the window those options ask for
  Settings settings;                  // as the files left them, with the computer's locks
  std::vector<std::string> files;     // the settings files in force
  std::vector<std::string> problems;  // lines of the settings files that could not be used, and
                                      // locked values the environment or the command line asked for
  std::string problem;                // for BadUsage: what was wrong
};

// The desktop program's own options, which are no settings: --help, --settings FILE ...
const std::vector<ProgramOption>& desktopProgramOptions();

// Reads the settings files (or the one --settings FILE names), then the environment
// (ZINNABY_WINDOWED=1 or WIDTHxHEIGHT, ZINNABY_KIOSK=1), then the options after the program's
// name, each later one winning.
DesktopCommand parseDesktopCommand(const std::vector<std::string>& arguments, const platform::Environment& environment);

// What zinnaby --check-settings says of the files in force, their locks and their problems.
std::string settingsCheck(const DesktopCommand& command);

// The usage text, as --help prints it: every option, the settings file, the printer, the
// language and the gallery.
std::string desktopUsage(const platform::Environment& environment);
