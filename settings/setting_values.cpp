// SPDX-License-Identifier: GPL-3.0-or-later
// Reading each kind of value: what it takes and what it refuses; for a limit, which is looser and
// which is the stricter side.
#include "settings/setting_values.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/environment.h"
#include "platform/translation.h"
#include "settings/language.h"

namespace {

bool onOffText(const std::string& text, bool& to) {
  const std::optional<bool> on = onOffWord(text);
  if (on) to = *on;
  return on.has_value();
}

// The values of a ladder that lie from `low` to `high`, after 0 when 0 is allowed, as written.
std::vector<std::string> stepsOf(const std::vector<double>& ladder, double low, double high, bool zero) {
  std::vector<std::string> steps;
  if (zero) steps.push_back("0");
  char text[16];
  for (double step : ladder)
    if (step >= low && step <= high && step > 0) {
      std::snprintf(text, sizeof text, "%g", step);
      steps.push_back(text);
    }
  return steps;
}

bool secondsText(const std::string& text, double low, double high, double& to) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != 0 || !(value == 0 || (value >= low && value <= high))) return false;
  to = value;
  return true;
}

bool wholeText(const std::string& text, int low, int high, int& to) {
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int value = std::atoi(text.c_str());
  if (value < low || value > high) return false;
  to = value;
  return true;
}

bool folderText(const std::string& text, std::string& to) {
  if (text.empty()) return false;
  to = text.rfind("~/", 0) == 0 ? platform::Environment().home() + text.substr(1) : text;
  return true;
}

bool languageText(std::string text, std::string& to) {
  for (size_t i = 0; i < text.size(); ++i)  // de_at is de_AT, DE is de
    text[i] = char(i < 3 ? std::tolower(static_cast<unsigned char>(text[i]))
                         : std::toupper(static_cast<unsigned char>(text[i])));
  auto letters = [&](size_t from, size_t count, int (*kind)(int)) {
    for (size_t i = from; i < from + count; ++i)
      if (i >= text.size() || !kind(static_cast<unsigned char>(text[i]))) return false;
    return true;
  };
  const bool language = (text.size() == 2 && letters(0, 2, islower)) || (text.size() == 3 && letters(0, 3, islower));
  const bool withCountry =
      text.size() == 5 && letters(0, 2, islower) && (text[2] == '_' || text[2] == '-') && letters(3, 2, isupper);
  if (!language && !withCountry) return false;
  to = text;
  if (withCountry) to[2] = '_';
  return true;
}

}  // namespace

std::string lowerCase(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Changed: yes, true and 1 are on, in any case, as people write them.
std::optional<bool> onOffWord(const std::string& text) {
  const std::string word = lowerCase(text);
  for (const char* on : {"on", "yes", "true", "1"})
    if (word == on) return true;
  for (const char* off : {"off", "no", "false", "0"})
    if (word == off) return false;
  return std::nullopt;
}

std::vector<Choice> onOffChoices() {
  // TRANSLATORS: the answers of a setting that is on or off, in the browser's Settings window.
  return {{"on", translatable("Yes")}, {"off", translatable("No")}};
}

SettingValue onOff(bool Options::*field) {
  return {[field](Options& o, const std::string& text) { return onOffText(text, o.*field); }, true, onOffChoices()};
}

SettingValue onOffLimit(bool Options::*field, bool strict) {
  SettingValue value = onOff(field);
  value.loosens = [=](const Options& now, const Options& asked) {
    return now.*field == strict && asked.*field != strict;
  };
  value.stricter = strict ? "on" : "off";
  return value;
}

SettingValue seconds(double Options::*field, double low, double high) {
  static const std::vector<double> ladder = {0.5, 1,  1.5, 2,  3,  4,  5,   6,   8,   10,  12,  15, 20,
                                             25,  30, 40,  45, 60, 90, 120, 180, 240, 300, 450, 600};
  SettingValue value{[=](Options& o, const std::string& text) { return secondsText(text, low, high, o.*field); }};
  value.steps = stepsOf(ladder, low, high, true);
  return value;
}

SettingValue whole(int Options::*field, int low, int high) {
  static const std::vector<double> ladder = {1,  2,  3,  4,  5,  6,   8,   10,  12,  15,  20,  25,
                                             30, 40, 50, 60, 80, 100, 150, 200, 300, 500, 1000};
  SettingValue value{[=](Options& o, const std::string& text) { return wholeText(text, low, high, o.*field); }};
  value.steps = stepsOf(ladder, low, high, low == 0);
  return value;
}

SettingValue wholeInWords(int Options::*field, std::vector<std::string> words) {
  SettingValue value = whole(field, 1, int(words.size()));
  for (size_t i = 0; i < words.size(); ++i) value.choices.push_back({std::to_string(i + 1), words[i]});
  return value;
}

SettingValue limitOrNone(int Options::*field, int high) {
  SettingValue value = whole(field, 0, high);
  value.loosens = [field](const Options& now, const Options& asked) {
    return now.*field > 0 && (asked.*field == 0 || asked.*field > now.*field);
  };
  // 1, the smallest limit that still prints: 0 would be no limit, and printing off is print's choice.
  value.stricter = "1";
  return value;
}

SettingValue folder(std::string Options::*field) {
  return {[field](Options& o, const std::string& text) { return folderText(text, o.*field); }};
}

SettingValue packOrOff(std::string Options::*field) {
  SettingValue value{[field](Options& o, const std::string& text) {
    if (text == "off") return (o.*field).clear(), true;
    return folderText(text, o.*field);
  }};
  value.orOff = true;
  return value;
}

SettingValue text(std::string Options::*field) {
  return {[field](Options& o, const std::string& given) { return o.*field = given, true; }};
}

SettingValue folderOrOff(std::string Options::*field, bool Options::*off) {
  SettingValue value{[=](Options& o, const std::string& text) {
    o.*off = text == "off";
    if (o.*off) return (o.*field).clear(), true;
    return folderText(text, o.*field);
  }};
  value.orOff = true;
  return value;
}

SettingValue languageCode(std::string Options::*field) {
  SettingValue value{[field](Options& o, const std::string& text) { return languageText(text, o.*field); }};
  for (const std::string& language : programLanguages())
    value.choices.push_back({language, languageName(language), true});
  return value;
}

SettingValue heldOnceChosen(SettingValue value) {
  value.loosens = [](const Options& now, const Options& asked) { return !(now == asked); };
  return value;
}
