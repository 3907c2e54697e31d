// SPDX-License-Identifier: GPL-3.0-or-later
// The options as settings: one table names each option, its values and its default, so that a
// settings file, the command line and the browser's address all change the options through it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "settings/options.h"

// One row of the table, as the help and the settings window show it. Its texts for a parent are
// English; translated() gives them in the program's language where they are shown.
struct SettingInfo {
  std::string name;                       // "keep-clicks"
  std::string valueName;                  // the value in a usage line ("S", "CODE"); empty for on/off
  std::string defaultText;                // the value a program nobody has set up has
  std::string allowed;                    // what may be given, for a parent
  std::string help;                       // what it does, one line
  bool onOff = false;                     // given as --name / --no-name on the command line
  std::vector<std::string> choices = {};  // the values, when they are a few words to choose from
};

// Every setting, in the order the help lists them.
const std::vector<SettingInfo>& settingTable();

// Settings given so far, layer upon layer: each one given later wins.
class Settings {
 public:
  // Sets the option `name` from its text; "" when done, else what is allowed.
  std::string set(const std::string& name, const std::string& value);
  // Whether a setting of this name exists.
  static bool known(const std::string& name);
  // The options: a preset fills in what was not set on its own.
  Options resolved() const;

 private:
  Options values_;
  std::set<std::string> given_;
};

// Every setting with its default and allowed values, as --settings-help prints it.
std::string settingsHelp();
