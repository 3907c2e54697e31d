// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of value a setting takes, each read from its text into its field of the options:
// on or off, seconds, a whole number, a folder (or off), a pack (or off), a language code, one of
// a few words, any text.
// A row of the table names its kind and its field; a new kind of value is one function here.
// A kind that limits what a child may do knows which of two values is the looser, and which value
// it takes when what was written cannot be read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/options.h"

// A value to choose from, as it is written and in a parent's words.
struct Choice {
  std::string value;         // "picture"
  std::string words;         // "The picture alone, to colour in"; English, translated() where shown
  bool ownLanguage = false;  // the words are a language's own name, shown as they are
};

struct SettingValue {
  // Puts the value of the text into the options; false, changing nothing, when it is not allowed.
  std::function<bool(Options&, const std::string&)> read;
  bool onOff = false;                // given as --name / --no-name on the command line
  std::vector<Choice> choices = {};  // the values to choose from, when it is one of a few
  // Whether `asked` is looser than `now` for a setting that limits what a child may do (a
  // grown-up's value may be made stricter, never looser); empty for any other setting.
  std::function<bool(const Options& now, const Options& asked)> loosens = {};
  // Of a limit, the value it takes when what was written cannot be read, so that a slip of the pen
  // never loosens it ("off" for print); "" for any other setting.
  std::string stricter = "";
  std::vector<std::string> steps = {};  // for a number: the values a window steps through
  bool orOff = false;                   // a folder, or the word off
};

// On and off as people write them: on, yes, true or 1, off, no, false or 0, in any case.
std::optional<bool> onOffWord(const std::string& text);
// The text in small letters (ASCII only: the words of settings are).
std::string lowerCase(std::string text);

// On or off, Yes or No to a parent.
SettingValue onOff(bool Options::*field);
// On and off as the choices of a Settings window: Yes and No.
std::vector<Choice> onOffChoices();
// On or off, limiting a child: `strict` is the stricter side (print off, kiosk on).
SettingValue onOffLimit(bool Options::*field, bool strict);
// A decimal number of seconds from `low` to `high`, or 0.
SettingValue seconds(double Options::*field, double low, double high);
SettingValue whole(int Options::*field, int low, int high);
// A whole number from 1, each in its words ("Normal", "Twice as large").
SettingValue wholeInWords(int Options::*field, std::vector<std::string> words);
// A whole number from 0 to `high` that limits a child, 0 for no limit: a smaller one is stricter.
SettingValue limitOrNone(int Options::*field, int high);
// A folder; ~/ at its start is the home folder.
SettingValue folder(std::string Options::*field);
// A teacher's pack: a folder or a .zip (~/ at its start is the home folder) or a pack's name; or
// off, then empty.
SettingValue packOrOff(std::string Options::*field);
// Any text, as it is given.
SettingValue text(std::string Options::*field);
// A folder, or off (then `off` is set and the folder empty).
SettingValue folderOrOff(std::string Options::*field, bool Options::*off);
// ll or ll_CC (also ll-CC, in any case): a language, perhaps with its country; the program's
// languages are its choices, each by its own name.
SettingValue languageCode(std::string Options::*field);

// One of a few words, in any case, each for a value of the field and in a parent's words.
template <class Value>
struct Word {
  std::string word;
  Value meaning;
  std::string words;
};
template <class Value>
SettingValue oneOf(Value Options::*field, std::vector<Word<Value>> words) {
  SettingValue value;
  for (const Word<Value>& w : words) value.choices.push_back({w.word, w.words});
  value.read = [field, words](Options& options, const std::string& text) {
    for (const Word<Value>& w : words)
      if (lowerCase(text) == w.word) return options.*field = w.meaning, true;
    return false;
  };
  return value;
}
// The same value, which a grown-up chose: any other is looser.
SettingValue heldOnceChosen(SettingValue value);
