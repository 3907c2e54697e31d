// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through a row's values: on and off, a few words, a number's steps, the languages, or
// a folder and off; typing a folder or a list, checked as a settings file would read it.
#include "settings_window/window_rows.h"

#include <algorithm>
#include <cstdlib>

#include "platform/translation.h"
#include "settings/language.h"
#include "settings/setting_values.h"

namespace {

// The value written as the steps of its row write it: "on" for yes, "pt_BR" for pt-BR.
std::string asStepped(const WindowRow& row, const std::string& value) {
  if (row.setting.onOff) return onOffWord(value).value_or(false) ? "on" : "off";
  if (row.setting.name == "lang") return value.empty() ? "" : languageFor(value);
  return lowerCase(value);
}

// The words of a file as the window shows them.
const std::vector<const char*> ShownWords = {
    // TRANSLATORS: a setting's value as the settings window shows it (the file keeps on and off).
    translatable("on"), translatable("off"),
    // TRANSLATORS: print-page's values in the settings window: the whole screen, or the picture
    // alone as a colouring sheet.
    translatable("screen"), translatable("picture")};

}  // namespace

WindowRows::WindowRows(const Settings& inForce) {
  for (const SettingInfo& setting : settingTable()) {
    WindowRow row{setting, inForce.text(setting.name), "", ""};
    row.given = row.value;
    if (const auto lock = inForce.locked().find(setting.name); lock != inForce.locked().end())
      row.lockedBy = lock->second;
    rows_.push_back(row);
  }
  folderBeforeOff_.resize(rows_.size());
}

std::vector<std::string> WindowRows::valuesOf(const WindowRow& row) const {
  const SettingInfo& s = row.setting;
  if (s.onOff) return {"off", "on"};
  std::vector<std::string> values;
  if (s.name == "lang") values.push_back("");  // the system's
  for (const Choice& choice : s.choices) values.push_back(choice.value);
  return values.size() > 1 ? values : s.steps;
}

bool WindowRows::typed(size_t row) const { return valuesOf(rows_[row]).empty(); }

bool WindowRows::step(size_t index, int direction) {
  WindowRow& row = rows_[index];
  if (!row.lockedBy.empty()) return false;
  if (typed(index)) {  // a folder or off: off and back
    if (!row.setting.orOff) return false;
    if (row.value == "off") return row.value = folderBeforeOff_[index], true;
    folderBeforeOff_[index] = row.value;
    return row.value = "off", true;
  }
  const std::vector<std::string> values = valuesOf(row);
  const std::string now = asStepped(row, row.value.empty() ? row.setting.defaultText : row.value);
  auto at = std::find(values.begin(), values.end(), now);
  if (at == values.end() && row.setting.name == "lang") at = values.begin();  // the system's language
  if (at != values.end()) {
    const long next = (long(at - values.begin()) + direction + long(values.size())) % long(values.size());
    row.value = values[size_t(next)];
    return true;
  }
  // A number between the steps: the step above or below it.
  const double number = std::atof(now.c_str());
  if (direction > 0) {
    const auto above =
        std::find_if(values.begin(), values.end(), [&](auto& v) { return std::atof(v.c_str()) > number; });
    row.value = above == values.end() ? values.front() : *above;
  } else {
    const auto below =
        std::find_if(values.rbegin(), values.rend(), [&](auto& v) { return std::atof(v.c_str()) < number; });
    row.value = below == values.rend() ? values.back() : *below;
  }
  return true;
}

std::string WindowRows::type(size_t index, const std::string& text) {
  WindowRow& row = rows_[index];
  // TRANSLATORS: a typed value of the settings window that a settings file could not keep.
  if (text.find('#') != std::string::npos) return translated("a # cannot be part of a value");
  if (!text.empty())
    if (std::string problem = Settings().set(row.setting.name, text); !problem.empty()) return problem;
  row.value = text;
  return "";
}

std::string WindowRows::shown(size_t index) const {
  const WindowRow& row = rows_[index];
  if (row.value.empty()) return shownDefault(index);
  if (typed(index) && row.value != "off") return row.value;
  const std::string word = asStepped(row, row.value);
  const bool known = std::find(ShownWords.begin(), ShownWords.end(), word) != ShownWords.end();
  return known ? translated(word) : word;  // numbers and language codes as they are
}

std::string WindowRows::shownDefault(size_t index) const {
  const SettingInfo& setting = rows_[index].setting;
  const bool word = std::find(ShownWords.begin(), ShownWords.end(), setting.defaultText) != ShownWords.end();
  return word || !defaultIsAValue(setting) ? translated(setting.defaultText) : setting.defaultText;
}

std::vector<std::pair<std::string, std::string>> WindowRows::changes() const {
  std::vector<std::pair<std::string, std::string>> changed;
  for (const WindowRow& row : rows_)
    if (row.value != row.given) changed.emplace_back(row.setting.name, row.value);
  return changed;
}
