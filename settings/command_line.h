// SPDX-License-Identifier: GPL-3.0-or-later
// A program's command line: every setting as --name VALUE (or --name=VALUE), on and off as
// --name and --no-name, the older spellings of a few, and the program's own options besides.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings.h"

// An option of one program that is no setting (--help, --printer FILE).
struct ProgramOption {
  std::string name;       // "--printer"
  std::string valueName;  // "FILE"; empty when it takes no value
  std::string help;
};

struct CommandLine {
  std::vector<std::pair<std::string, std::string>> settings;  // name, value, in the order given
  std::map<std::string, std::string> own;                     // the program's options given, with values
  std::vector<std::string> operands;                          // what is no option
  std::string problem;                                        // the first fault; then nothing else counts
};

// An older spelling of one value of a setting: --windowed is --no-fullscreen.
struct OptionAlias {
  std::string option;   // "--windowed"
  std::string setting;  // "fullscreen"
  std::string value;    // "off"
  std::string help;
};
const std::vector<OptionAlias>& optionAliases();

// Reads the arguments after the program's name.
CommandLine readCommandLine(const std::vector<std::string>& arguments, const std::vector<ProgramOption>& own);

// Gives the settings of the command line to `settings`, after the files: "" or the first fault.
// A locked setting's value asked for there is no fault: what was left out goes to `leftOut`.
std::string applyCommandLine(const CommandLine& line, Settings& settings, std::vector<std::string>* leftOut = nullptr);

// One usage line for each setting (unless `withSettings` is false) and each of the program's own
// options, as --help prints them.
std::string optionLines(const std::vector<ProgramOption>& own, bool withSettings = true);
