// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of settings. Each row names a setting, its default, what is allowed, what it
// does and where it counts, and the kind of value it is read as: a settings file, the command
// line, the browser's address and its Settings window all change the options through it, and
// the documents (docs/settings.md, the man page's options, --settings-help) are made from it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/options.h"

// How the browser's Settings window has a setting that is another thing there: on or off.
struct BrowserForm {
  std::string help;
  std::string allowed;
  std::string defaultText;
  std::vector<std::string> choices = {};  // the words to choose from; none: on or off
};

// One row of the table. Its texts for a parent are English; translated() gives them in the
// program's language where they are shown. The notes for the documents stay English.
struct SettingInfo {
  std::string name;                       // "keep-clicks"
  std::string valueName = "";             // the value in a usage line ("S", "CODE"); empty for on/off
  std::string defaultText;                // the value a program nobody has set up has
  std::string allowed;                    // what may be given, for a parent
  std::string help;                       // what it does, one line
  bool onOff = false;                     // given as --name / --no-name on the command line
  std::vector<std::string> choices = {};  // the values, when they are a few words to choose from
  bool live = false;  // the program reads it each time it uses it: the browser puts a change in force at once
  std::string desktopOnly = "";               // why a browser has no such setting; "" when it has
  std::optional<BrowserForm> inBrowser = {};  // what it is in the browser, when another thing there
  std::string note = "";                      // more on it for a parent, in the documents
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

// The example settings file the package ships: every setting commented out, at its default, with
// what it does and what is allowed; in English, as a file for any account.
std::string settingsExample();
