// SPDX-License-Identifier: GPL-3.0-or-later
// The table of settings: how each option's text is read, what is allowed, and the preset for
// the youngest, which fills in the options it names unless they were set on their own.
#include "settings/settings.h"

#include <cctype>
#include <cstdlib>
#include <functional>

#include "platform/environment.h"
#include "platform/translation.h"

namespace {

using Setter = std::function<bool(Options&, const std::string&)>;

struct Row {
  SettingInfo info;
  Setter set;
};

bool onOff(const std::string& text, bool& to) {
  if (text != "on" && text != "off") return false;
  to = text == "on";
  return true;
}

// A decimal number of seconds from `low` to `high`, or 0.
bool seconds(const std::string& text, double low, double high, double& to) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != 0 || !(value == 0 || (value >= low && value <= high))) return false;
  to = value;
  return true;
}

bool whole(const std::string& text, int low, int high, int& to) {
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int value = std::atoi(text.c_str());
  if (value < low || value > high) return false;
  to = value;
  return true;
}

// A folder; ~/ at its start is the home folder.
bool folder(const std::string& text, std::string& to) {
  if (text.empty()) return false;
  to = text.rfind("~/", 0) == 0 ? Environment().home() + text.substr(1) : text;
  return true;
}

// ll or ll_CC (also ll-CC): a language, perhaps with its country.
bool languageCode(const std::string& text, std::string& to) {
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

// TRANSLATORS: the settings' allowed values and what each does, as --help and --settings-help
// list them. The words a parent types (on, off, screen, picture) stay as they are.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {{"fullscreen", "", "on", translatable("on or off"),
        translatable("start full screen (the default); off starts in a window"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.fullscreen); }},
      {{"kiosk", "", "off", translatable("on or off"),
        translatable("lock the whole screen for a child alone; Ctrl+Shift+Q ends"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.kiosk); }},
      {{"pictures", "DIR", translatable("found by itself"), translatable("a folder"),
        translatable("read the pictures from this folder")},
       [](Options& o, const std::string& v) { return folder(v, o.pictures); }},
      {{"gallery", "DIR", "Pictures/Zinnaby", translatable("a folder, or off"),
        translatable("keep the coloured pictures in this folder; off keeps none")},
       [](Options& o, const std::string& v) {
         o.galleryOff = v == "off";
         if (o.galleryOff) return o.gallery.clear(), true;
         return folder(v, o.gallery);
       }},
      {{"lang", "CODE", translatable("the system's language"), translatable("a language code such as de or pt_BR"),
        translatable("show the texts and speak in this language")},
       [](Options& o, const std::string& v) { return languageCode(v, o.lang); }},
      {{"voice", "", "off", translatable("on or off"),
        translatable("say each dot's number, the letter and the colours"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.voice); }},
      {{"keep-clicks", "", "off", translatable("on or off"),
        translatable("a click counts where it was made, also while a tune plays"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.keepClicks); }},
      {{"big-targets", "", "off", translatable("on or off"), translatable("larger squares to hit around the dots"),
        true},
       [](Options& o, const std::string& v) { return onOff(v, o.bigTargets); }},
      {{"hint", "S", "0", translatable("seconds from 1 to 600, or 0 for never"),
        translatable("after S seconds without a hit, show the dot that comes next")},
       [](Options& o, const std::string& v) { return seconds(v, 1, 600, o.hint); }},
      {{"keyboard-play", "", "off", translatable("on or off"),
        translatable("Tab and Shift+Tab move to a dot or control, Space or Enter click"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.keyboardPlay); }},
      {{"scan", "S", "0", translatable("seconds from 0.5 to 60, or 0 for off"),
        translatable("one-switch play: step to the next target every S seconds, any switch clicks")},
       [](Options& o, const std::string& v) { return seconds(v, 0.5, 60, o.scan); }},
      {{"pointer-size", "N", "1", translatable("1, 2 or 3"), translatable("the pointer N times as large")},
       [](Options& o, const std::string& v) { return whole(v, 1, 3, o.pointerSize); }},
      {{"smooth-pencil", "", "off", translatable("on or off"),
        translatable("the pencil draws a line however fast the hand moves"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.smoothPencil); }},
      {{"print", "", "on", translatable("on or off"),
        translatable("the print control prints (the default); off: it only beeps"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.print); }},
      {{"print-page",
        "PAGE",
        "screen",
        translatable("screen or picture"),
        translatable("what a printer with a driver gets: the whole screen, or the picture alone as a colouring sheet"),
        false,
        {"screen", "picture"}},
       [](Options& o, const std::string& v) {
         if (v != "screen" && v != "picture") return false;
         o.printPage = v == "screen" ? Options::PrintPage::Screen : Options::PrintPage::Picture;
         return true;
       }},
      {{"prints-per-hour", "N", "0", translatable("a whole number from 0 to 1000, 0 for no limit"),
        translatable("let at most N prints through in any hour")},
       [](Options& o, const std::string& v) { return whole(v, 0, 1000, o.printsPerHour); }},
      {{"young", "", "off", translatable("on or off"),
        translatable("for the youngest: keep-clicks, big-targets, hint = 10 and smooth-pencil"), true},
       [](Options& o, const std::string& v) { return onOff(v, o.young); }},
  };
  return table;
}

const Row* rowNamed(const std::string& name) {
  for (const Row& row : rows())
    if (row.info.name == name) return &row;
  return nullptr;
}

}  // namespace

const std::vector<SettingInfo>& settingTable() {
  static const std::vector<SettingInfo> infos = [] {
    std::vector<SettingInfo> all;
    for (const Row& row : rows()) all.push_back(row.info);
    return all;
  }();
  return infos;
}

std::string Settings::set(const std::string& name, const std::string& value) {
  const Row* row = rowNamed(name);
  if (row == nullptr) return "there is no setting called \"" + name + "\" (zinnaby --settings-help lists them)";
  Options changed = values_;
  if (!row->set(changed, value)) return name + " = " + value + ": allowed is " + row->info.allowed;
  values_ = changed;
  given_.insert(name);
  return "";
}

bool Settings::known(const std::string& name) { return rowNamed(name) != nullptr; }

Options Settings::resolved() const {
  Options options = values_;
  if (!options.young) return options;
  auto preset = [&](const char* name, auto& field, auto value) {
    if (!given_.count(name)) field = value;
  };
  preset("keep-clicks", options.keepClicks, true);
  preset("big-targets", options.bigTargets, true);
  preset("hint", options.hint, 10.0);
  preset("smooth-pencil", options.smoothPencil, true);
  return options;
}

std::string settingsHelp() {
  // TRANSLATORS: the start of zinnaby --settings-help; lines of at most 79 characters.
  std::string help = translated(
      "Zinnaby's settings. Write each as a line \"name = value\" in a settings file:\n"
      "~/.config/zinnaby/zinnaby.conf for one account, /etc/xdg/zinnaby/zinnaby.conf for every\n"
      "account of the computer; or give it when starting zinnaby as --name VALUE (--name and\n"
      "--no-name for on and off). The command line wins over the files, one account's file over\n"
      "the computer's. A line that cannot be used is named on starting, and left out.\n\n");
  for (const SettingInfo& s : settingTable())
    help += "  " + s.name + "\n      " + translated(s.help) + "\n      " +
            translated("allowed: %s; default: %s", {translated(s.allowed), translated(s.defaultText)}) + "\n";
  return help;
}
