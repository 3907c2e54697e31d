// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of value a setting takes, each read from its text into its field of the options:
// on or off, seconds, a whole number, a folder (or off), a pack (or off), a language code, one of
// a few words, any text.
// A row of the table names its kind and its field; a new kind of value is one function here.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "settings/options.h"

struct SettingValue {
  // Puts the value of the text into the options; false, changing nothing, when it is not allowed.
  std::function<bool(Options&, const std::string&)> read;
  bool onOff = false;                     // given as --name / --no-name on the command line
  std::vector<std::string> choices = {};  // the words to choose from, when it is one of a few
};

SettingValue onOff(bool Options::*field);
// A decimal number of seconds from `low` to `high`, or 0.
SettingValue seconds(double Options::*field, double low, double high);
SettingValue whole(int Options::*field, int low, int high);
// A folder; ~/ at its start is the home folder.
SettingValue folder(std::string Options::*field);
// A teacher's pack: a folder or a .zip (~/ at its start is the home folder) or a pack's name; or
// off, then empty.
SettingValue packOrOff(std::string Options::*field);
// Any text, as it is given.
SettingValue text(std::string Options::*field);
// A folder, or off (then `off` is set and the folder empty).
SettingValue folderOrOff(std::string Options::*field, bool Options::*off);
// ll or ll_CC (also ll-CC): a language, perhaps with its country.
SettingValue languageCode(std::string Options::*field);

// One of a few words, each for a value of the field.
template <class Value>
SettingValue oneOf(Value Options::*field, std::vector<std::pair<std::string, Value>> words) {
  SettingValue value;
  for (const auto& [word, meaning] : words) value.choices.push_back(word);
  value.read = [field, words](Options& options, const std::string& text) {
    for (const auto& [word, meaning] : words)
      if (text == word) return options.*field = meaning, true;
    return false;
  };
  return value;
}
