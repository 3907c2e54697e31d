// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of settings. Each row names a setting, its default, what is allowed, what it
// does and where it counts, and the kind of value it is read as: a settings file, the command
// line, the browser's address and its Settings window all change the options through it, and
// the documents (docs/settings.md, the man page's options, --settings-help) are made from it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/options.h"
#include "settings/setting_values.h"

// How the browser's Settings window has a setting that is another thing there: on or off.
struct BrowserForm {
  std::string help;
  std::string allowed;
  std::string defaultText;
  std::string label;
  std::string explained;
  std::vector<Choice> choices = {};  // the values to choose from, in a parent's words; none: on or off
};

// One row of the table. Its texts for a parent are English; translated() gives them in the
// program's language where they are shown. The notes for the documents stay English.
struct SettingInfo {
  std::string name;            // "keep-clicks"
  std::string label = "";      // its row in a settings window, a few words ("Big targets")
  std::string valueName = "";  // the value in a usage line ("S", "CODE"); empty for on/off
  std::string defaultText;     // the value a program nobody has set up has
  std::string allowed;         // what may be given, for a parent
  std::string help;            // what it does, one line
  // What it does in a sentence of plain words, below its label in the browser's Settings window.
  std::string explained = "";
  // The settings it fills in, each with its value, unless they are set on their own: a preset.
  std::vector<std::pair<std::string, std::string>> presets = {};
  bool live = false;  // the program reads it each time it uses it: the browser puts a change in force at once
  std::string desktopOnly = "";               // why a browser has no such setting; "" when it has
  std::optional<BrowserForm> inBrowser = {};  // what it is in the browser, when another thing there
  std::string note = "";                      // more on it for a parent, in the documents
  // Of its kind of value:
  bool onOff = false;                // given as --name / --no-name on the command line
  std::vector<Choice> choices = {};  // the values to choose from, when they are a few
  bool restricts = false;            // it limits a child: a later layer may make it stricter, never looser
  // A limit's value when what was written cannot be read ("off" for print); "" for any other.
  std::string stricter = "";
  std::vector<std::string> steps = {};  // the values a window steps through, when they are a few
  bool orOff = false;                   // a folder, or the word off
};

// Every setting, in the order the help lists them.
const std::vector<SettingInfo>& settingTable();

// Settings given so far, layer upon layer: each one given later wins, unless the computer's
// settings file locked it.
class Settings {
 public:
  // Sets the option `name` (in any case) from its text; "" when done, else what is wrong. A
  // setting that restricts takes its stricter value when the text cannot be read, and says so;
  // a locked one keeps its value, and says what was left out.
  std::string set(const std::string& name, const std::string& value);
  // The computer's `locked = NAME, NAME` line of `file`: "" or what is wrong with its names.
  std::string lock(const std::string& names, const std::string& file);
  // The locked settings keep their values from now on: the computer's files have been read.
  void holdLocks();
  // The same, with the values and locks of `computer`'s settings (when --settings FILE stands in
  // for the files, the computer's locks still hold).
  void holdLocksOf(const Settings& computer);
  // Each locked setting, with the file that locked it (once the locks hold).
  const std::map<std::string, std::string>& locked() const { return locked_; }
  // The text the setting was last given, as written; "" when nothing set it.
  std::string text(const std::string& name) const;
  // The same, else its default as a file or a parent reads it ("off", "found by itself").
  std::string shown(const std::string& name) const;
  // Whether a setting of this name exists.
  static bool known(const std::string& name);
  // Whether the value would loosen a limit given so far (print = on after print = off).
  bool loosens(const std::string& name, const std::string& value) const;
  // From now on set() refuses what would loosen a limit given so far: a grown-up's limits hold
  // against a later layer, such as the browser's address.
  void holdLimits() { holding_ = true; }
  // The options: a preset fills in what was not set on its own.
  Options resolved() const;

 private:
  Options values_;
  std::set<std::string> given_;
  std::map<std::string, std::string> texts_;    // name: the text it was given
  std::map<std::string, std::string> locking_;  // name: the file that locks it, until the locks hold
  std::map<std::string, std::string> locked_;
  bool holding_ = false;
};

// Whether the setting's default is a value a file writes ("off", "0", "screen"), rather than words
// for what happens without one ("found by itself", "the system's language").
bool defaultIsAValue(const SettingInfo& setting);

// The setting's name in the table: "big-targets" for "Big-Targets"; "" when there is none.
std::string settingName(const std::string& written);

// A name of the table that one could have meant by `written` ("big-targets" for "big_targets"):
// one a slip or two away, or that begins with it; "" when none is near.
std::string nearestSettingName(const std::string& written);

// Every setting with its default and allowed values, the languages there are and the locking line
// of the computer's file, as --settings-help prints it; the settings `inForce` has locked are
// marked so.
std::string settingsHelp(const Settings& inForce = Settings());

// The example settings file the package ships: every setting commented out, at its default, with
// what it does and what is allowed; in English, as a file for any account.
std::string settingsExample();
