// SPDX-License-Identifier: GPL-3.0-or-later
// The table of settings, a row each: its name, default, allowed values and help, its words in a
// Settings window, where it counts (live in the browser, or the desktop's alone), the notes of the
// documents, and the kind of value it is read as into which option. The preset for the youngest
// fills in the options it names unless they were set on their own; a limit a grown-up gave holds
// against a later layer that would loosen it, and what the computer's file locked holds over
// every later layer.
#include "settings/settings.h"

#include <algorithm>

#include "platform/formats/text_parts.h"
#include "platform/translation.h"
#include "settings/language.h"
#include "settings/setting_values.h"

namespace {

struct Row {
  SettingInfo info;
  SettingValue value;
};

const std::vector<Row>& rows() {
  using O = Options;
  static const std::vector<Row> table = {
      {{.name = "fullscreen",
        // TRANSLATORS: a setting's name in a settings window, at most 26 characters.
        .label = translatable("Full screen"),
        .defaultText = "on",
        // TRANSLATORS: the settings' allowed values and what each does, as --help and
        // --settings-help list them. The words a parent types (on, off, screen, picture) stay as
        // they are.
        .allowed = translatable("on or off"),
        .help = translatable("start full screen (the default); off starts in a window"),
        .desktopOnly = "the page's Full screen button does it",
        .note = "`fullscreen`: F11 or Alt+Enter switch between full screen and a window at any time (not in the "
                "kiosk)."},
       onOff(&O::fullscreen)},
      {{.name = "kiosk",
        .label = translatable("Lock for a child alone"),
        .defaultText = "off",
        .allowed = translatable("on or off"),
        .help = translatable("lock the whole screen for a child alone; Ctrl+Shift+Q ends"),
        .desktopOnly = "a browser has kiosk modes of its own"},
       onOffLimit(&O::kiosk, true)},
      {{.name = "pictures",
        .label = translatable("Pictures folder"),
        .valueName = "DIR",
        .defaultText = translatable("found by itself"),
        .allowed = translatable("a folder"),
        .help = translatable("read the pictures from this folder"),
        .desktopOnly = "they come with the page",
        .note = "Without `pictures` Zinnaby uses the current folder if it holds the pictures, else those "
                "installed beside the program."},
       folder(&O::pictures)},
      {{.name = "gallery",
        .label = translatable("Gallery folder"),
        .valueName = "DIR",
        .defaultText = "Pictures/Zinnaby",
        .allowed = translatable("a folder, or off"),
        .help = translatable("keep the coloured pictures in this folder; off keeps none"),
        .live = true,
        .inBrowser = BrowserForm{.help = translatable("keep the coloured pictures in this browser"),
                                 .allowed = translatable("on or off"),
                                 .defaultText = "on",
                                 .label = translatable("Keep the pictures"),
                                 .explained = translatable("The coloured pictures are kept in this browser, under "
                                                           "Pictures.")},
        .note = "`gallery = off` (also `--no-gallery`) keeps no pictures, and a page that reaches no printer is "
                "not saved either."},
       folderOrOff(&O::gallery, &O::galleryOff)},
      {{.name = "lang",
        .label = translatable("Language"),
        .valueName = "CODE",
        .defaultText = translatable("the system's language"),
        .allowed = translatable("a language code such as de or pt_BR"),
        .help = translatable("show the texts and speak in this language")},
       languageCode(&O::lang)},
      {{.name = "voice",
        .label = translatable("Voice"),
        .defaultText = "off",
        .allowed = translatable("on or off"),
        .help = translatable("say each dot's number, the letter and the colours"),
        // TRANSLATORS: below a setting's name in the browser's Settings window, in plain words for a
        // parent; the answers are Yes and No unless the setting has its own.
        .explained = translatable("Say the numbers, the letter and the colours aloud.")},
       onOff(&O::voice)},
      {{.name = "keep-clicks",
        .label = translatable("Keep quick clicks"),
        .defaultText = "off",
        .allowed = translatable("on or off"),
        .help = translatable("a click counts where it was made, also while a tune plays"),
        .explained = translatable("A click counts also while a tune plays.")},
       onOff(&O::keepClicks)},
      {{.name = "big-targets",
        .label = translatable("Big targets"),
        .defaultText = "off",
        .allowed = translatable("on or off"),
        .help = translatable("larger squares to hit around the dots"),
        .explained = translatable("Larger squares to hit around the dots.")},
       onOff(&O::bigTargets)},
      {{.name = "hint",
        .label = translatable("Hint after seconds"),
        .valueName = "S",
        .defaultText = "0",
        .allowed = translatable("seconds from 1 to 600, or 0 for never"),
        .help = translatable("after S seconds without a hit, show the dot that comes next"),
        .explained = translatable("Show the next dot after this many seconds without a hit; 0: never.")},
       seconds(&O::hint, 1, 600)},
      {{.name = "keyboard-play",
        .label = translatable("Play with the keyboard"),
        .defaultText = "off",
        .allowed = translatable("on or off"),
        .help = translatable("Tab and Shift+Tab move to a dot or control, Space or Enter click"),
        .explained = translatable("Tab moves on, Space or Enter clicks.")},
       onOff(&O::keyboardPlay)},
      {{.name = "scan",
        .label = translatable("One-switch scan, seconds"),
        .valueName = "S",
        .defaultText = "0",
        .allowed = translatable("seconds from 0.5 to 60, or 0 for off"),
        .help = translatable("one-switch play: step to the next target every S seconds, any switch clicks"),
        .explained = translatable("The ring moves on every so many seconds, any switch clicks; 0: never.")},
       seconds(&O::scan, 0.5, 60)},
      {{.name = "pointer-size",
        .label = translatable("Pointer size"),
        .valueName = "N",
        .defaultText = "1",
        .allowed = translatable("1, 2 or 3"),
        .help = translatable("the pointer N times as large")},
       wholeInWords(&O::pointerSize,
                    {// TRANSLATORS: the sizes of the pointer in the browser's Settings window.
                     translatable("Normal"), translatable("Twice as large"), translatable("Three times as large")})},
      {{.name = "smooth-pencil",
        .label = translatable("Smooth pencil"),
        .defaultText = "off",
        .allowed = translatable("on or off"),
        .help = translatable("the pencil draws a line however fast the hand moves"),
        .explained = translatable("The pencil draws a smooth line, however fast the hand moves.")},
       onOff(&O::smoothPencil)},
      {{.name = "print",
        .label = translatable("Printing"),
        .defaultText = "on",
        .allowed = translatable("on or off"),
        .help = translatable("the print control prints (the default); off: it only beeps"),
        .explained = translatable("No: the Print button only beeps."),
        .live = true,
        .note = "`print = off`: a click on Print gives one beep, nothing else."},
       onOffLimit(&O::print, false)},
      {{.name = "print-page",
        .label = translatable("Printed page"),
        .valueName = "PAGE",
        .defaultText = "screen",
        .allowed = translatable("screen or picture"),
        .help = translatable(
            "what a printer with a driver gets: the whole screen, or the picture alone as a colouring sheet"),
        .live = true,
        .note = "`print-page = picture` changes only what a printer with a driver (almost every printer today) "
                "and the saved PDF get: the picture alone, upright, as large as the page allows, in a thin frame "
                "with its letter above it. A printer that takes the printer language itself (a raw queue, a "
                "printer device) gets the same bytes either way."},
       heldOnceChosen(oneOf<O::PrintPage>(
           &O::printPage, {{"screen", O::PrintPage::Screen, translatable("The whole screen")},
                           {"picture", O::PrintPage::Picture, translatable("The picture alone, to colour in")}}))},
      {{.name = "prints-per-hour",
        .label = translatable("Prints an hour at most"),
        .valueName = "N",
        .defaultText = "0",
        .allowed = translatable("a whole number from 0 to 1000, 0 for no limit"),
        .help = translatable("let at most N prints through in any hour"),
        .explained = translatable("0: no limit."),
        .live = true,
        .note = "`prints-per-hour`: each print counts when it starts, also one stopped with Esc. Once that many have "
                "started "
                "within an hour, a click on Print shows a box saying that printing is resting and at what time "
                "it is back; a key gives the picture back. The times of the last hour's prints are kept in "
                "`~/.local/state/zinnaby/prints` (`$XDG_STATE_HOME/zinnaby/prints`), so that the limit holds when "
                "Zinnaby starts again."},
       limitOrNone(&O::printsPerHour, 1000)},
      {{.name = "young",
        .label = translatable("For the youngest"),
        .defaultText = "off",
        .allowed = translatable("on or off"),
        .help = translatable("for the youngest: keep-clicks, big-targets, hint = 10 and smooth-pencil"),
        .explained = translatable("A click counts also while a tune plays, the squares to hit around the dots are "
                                  "larger, the next dot shows after 10 seconds without a hit, and the pencil draws "
                                  "smooth lines."),
        .presets = {{"keep-clicks", "on"}, {"big-targets", "on"}, {"hint", "10"}, {"smooth-pencil", "on"}},
        .note = "`young` turns on the four settings it names, unless the file or the command line sets one of them "
                "itself: `young = on` with `hint = 20` waits 20 seconds."},
       onOff(&O::young)},
      {{.name = "puzzles",
        .label = translatable("A teacher's puzzles"),
        .valueName = "PACK",
        .defaultText = "off",
        .allowed = translatable("a folder or a .zip, the name of an installed pack, or off"),
        .help = translatable("a teacher's own puzzles: the letters this pack holds are played with its pictures"),
        .inBrowser = BrowserForm{.help = translatable("a teacher's own puzzles: those made in this browser, or the "
                                                      "example"),
                                 // TRANSLATORS: off, browser and example are the words a parent chooses; they stay.
                                 .allowed = translatable("off, browser or example"),
                                 .defaultText = "off",
                                 .label = translatable("A teacher's puzzles"),
                                 .explained = translatable("Letters with a teacher's own pictures and dots."),
                                 // TRANSLATORS: the choices of a teacher's puzzles in the browser's Settings window.
                                 .choices = {{"off", translatable("None: Zinnaby's own")},
                                             {"browser", translatable("Made in this browser")},
                                             {"example", translatable("The example")}}},
        .note = "`puzzles = ~/boats` plays the pack in that folder (or `.zip`) for the letters it holds; a name "
                "without a `/`, such as `puzzles = example`, is a pack in `~/.local/share/zinnaby/puzzles/` or "
                "`/usr/share/zinnaby/puzzles/`. What a pack holds and how to make one: `docs/puzzles.md` in the "
                "source, `/usr/share/doc/zinnaby/puzzles.md.gz` installed."},
       packOrOff(&O::puzzles)},
      {{.name = "children",
        .label = translatable("The children of a class"),
        .valueName = "NAMES",
        .defaultText = translatable("none"),
        .allowed = translatable("up to 30 names, separated by commas"),
        .help = translatable("a class: each child first taps their name, and keeps their own pictures"),
        .explained = translatable("Each child first taps their name and keeps their own pictures. Names separated by "
                                  "commas; none: no class."),
        .note = "`children = Ana, Ben, Chloé` shows the names screen after the mascot; each child's pictures go to "
                "a folder of their name in the gallery, and their prints carry the name. A name is at most 22 "
                "characters; a name that cannot name a folder, a name given twice and every name after the "
                "thirtieth are left out, each with one line on the terminal."},
       text(&O::children)},
  };
  return table;
}

const Row* rowNamed(const std::string& name) {
  for (const Row& row : rows())
    if (row.info.name == name) return &row;
  return nullptr;
}

// The slips from one name to the other: letters left out, added or changed.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string unknownSetting(const std::string& written) {
  if (const std::string near = nearestSettingName(written); !near.empty())
    // TRANSLATORS: %1$s is what was written in the settings file, %2$s the setting meant.
    return translated("there is no setting called \"%1$s\": did you mean %2$s?", {written, near});
  // TRANSLATORS: the command zinnaby --settings-help stays as it is.
  return translated("there is no setting called \"%s\" (zinnaby --settings-help lists them)", {written});
}

// What the files use when nothing gave the setting: the words of the file untranslated.
std::string defaultShown(const SettingInfo& s) {
  return defaultIsAValue(s) ? s.defaultText : translated(s.defaultText);
}

}  // namespace

bool defaultIsAValue(const SettingInfo& setting) {
  Settings written;
  return written.set(setting.name, setting.defaultText).empty() && written.resolved() == Settings().resolved();
}

// Changed: names in any case, and a near miss told what was meant.
std::string settingName(const std::string& written) {
  const std::string name = lowerCase(written);
  return rowNamed(name) != nullptr ? name : "";
}

std::string nearestSettingName(const std::string& written) {
  const std::string name = lowerCase(written);
  std::string nearest;
  size_t fewest = name.size() < 5 ? 2 : name.size() < 10 ? 3 : 4;  // the slips allowed, and one more
  for (const Row& row : rows())
    if (const size_t slips = editDistance(name, row.info.name); slips < fewest) {
      fewest = slips;
      nearest = row.info.name;
    }
  if (!nearest.empty()) return nearest;
  for (const Row& row : rows()) {  // "pointer" for pointer-size, "language" for lang
    const std::string& known = row.info.name;
    const bool begins = known.rfind(name, 0) == 0 || (name.rfind(known, 0) == 0 && name.size() <= known.size() + 4);
    if (begins && std::min(name.size(), known.size()) >= 4) return known;
  }
  return "";
}

const std::vector<SettingInfo>& settingTable() {
  static const std::vector<SettingInfo> infos = [] {
    std::vector<SettingInfo> all;
    for (const Row& row : rows()) {
      all.push_back(row.info);
      all.back().onOff = row.value.onOff;
      all.back().choices = row.value.choices;
      all.back().restricts = bool(row.value.loosens);
      all.back().stricter = row.value.stricter;
      all.back().steps = row.value.steps;
      all.back().orOff = row.value.orOff;
    }
    return all;
  }();
  return infos;
}

std::string Settings::set(const std::string& written, const std::string& value) {
  const std::string name = settingName(written);
  const Row* row = rowNamed(name);
  if (row == nullptr) return unknownSetting(written);
  Options changed = values_;
  std::string taken = value, problem;
  if (!row->value.read(changed, value)) {
    const std::string allowed = translated(row->info.allowed);
    if (row->value.stricter.empty()) return translated("%s = %s: allowed is %s", {name, value, allowed});
    // Changed: a slip in a setting that restricts never loosens it.
    taken = row->value.stricter;
    row->value.read(changed, taken);
    // TRANSLATORS: %1$s is the setting, %2$s what was written, %3$s what is allowed, %4$s the value
    // it has meanwhile (on, off, 1: words of the file, which stay as they are).
    problem = translated("%1$s = %2$s: allowed is %3$s; until it is mended, %1$s is %4$s, the stricter side",
                         {name, value, allowed, taken});
  }
  // Changed: what the computer's file locked holds over the layers after it.
  if (const auto lock = locked_.find(name); lock != locked_.end()) {
    if (changed == values_) return problem;  // what the lock holds anyway
    const std::string held = shown(name);
    // TRANSLATORS: %1$s is the setting, %2$s the value asked for, %3$s the computer's settings
    // file, %4$s the value it holds.
    return translated("%1$s = %2$s is left out: %3$s locks %1$s at %4$s", {name, value, lock->second, held});
  }
  if (holding_ && loosens(name, value))
    return name + " = " + value + " would loosen the limit a grown-up set, which holds: it may only be made stricter";
  values_ = changed;
  given_.insert(name);
  texts_[name] = taken;
  return problem;
}

std::string Settings::lock(const std::string& names, const std::string& file) {
  std::string problems;
  for (const std::string& part : partsOf(names, ',')) {
    const size_t first = part.find_first_not_of(" \t"), last = part.find_last_not_of(" \t");
    if (first == std::string::npos) continue;
    const std::string written = part.substr(first, last + 1 - first), name = settingName(written);
    if (!name.empty())
      locking_[name] = file;
    else
      problems += (problems.empty() ? "" : "; ") + unknownSetting(written);
  }
  return problems;
}

void Settings::holdLocks() {
  for (const auto& [name, file] : locking_) {
    locked_[name] = file;
    given_.insert(name);  // a preset fills in no locked setting
  }
  locking_.clear();
}

void Settings::holdLocksOf(const Settings& computer) {
  for (const auto& [name, file] : computer.locked_) {
    if (const auto text = computer.texts_.find(name); text != computer.texts_.end()) set(name, text->second);
    locking_[name] = file;
  }
  holdLocks();
}

std::string Settings::text(const std::string& name) const {
  const auto text = texts_.find(name);
  return text == texts_.end() ? "" : text->second;
}

std::string Settings::shown(const std::string& name) const {
  const auto text = texts_.find(name);
  return text != texts_.end() ? text->second : defaultShown(rowNamed(name)->info);
}

bool Settings::known(const std::string& name) { return rowNamed(name) != nullptr; }

bool Settings::loosens(const std::string& written, const std::string& value) const {
  const std::string name = settingName(written);
  const Row* row = rowNamed(name);
  Options asked = values_;
  return row != nullptr && row->value.loosens && given_.count(name) && row->value.read(asked, value) &&
         row->value.loosens(values_, asked);
}

Options Settings::resolved() const {
  Options options = values_;
  if (!options.young) return options;
  for (const auto& [name, value] : rowNamed("young")->info.presets)
    if (!given_.count(name)) rowNamed(name)->value.read(options, value);
  return options;
}

std::string settingsHelp(const Settings& inForce) {
  std::string help = translated(
      // TRANSLATORS: the start of zinnaby --settings-help; lines of at most 79 characters.
      "Zinnaby's settings. Write each as a line \"name = value\" in a settings file:\n"
      "~/.config/zinnaby/zinnaby.conf for one account, /etc/xdg/zinnaby/zinnaby.conf for every\n"
      "account of the computer; or give it when starting zinnaby as --name VALUE (--name and\n"
      "--no-name for on and off). The command line wins over the files, one account's file over\n"
      "the computer's. A line that cannot be used is named on starting, and left out.\n\n");
  std::string languages;
  for (const std::string& code : programLanguages()) languages += (languages.empty() ? "" : " ") + code;
  for (const SettingInfo& s : settingTable()) {
    help += "  " + s.name + "\n      " + translated(s.help) + "\n      " +
            translated("allowed: %s; default: %s", {translated(s.allowed), defaultShown(s)}) + "\n";
    // TRANSLATORS: %s lists the language codes, "ca cs da de en ...".
    if (s.name == "lang") help += "      " + translated("the languages: %s", {languages}) + "\n";
    if (const auto lock = inForce.locked().find(s.name); lock != inForce.locked().end()) {
      // TRANSLATORS: %1$s is the computer's settings file, %2$s the value it holds.
      help += "      " + translated("locked by %1$s at %2$s", {lock->second, inForce.shown(s.name)}) + "\n";
    }
  }
  return help + "\n" +
         translated(
             // TRANSLATORS: the end of zinnaby --settings-help; lines of at most 79 characters. The
             // line "locked = kiosk, print" stays as it is.
             "In the computer's file, a line \"locked = kiosk, print\" locks those settings: the\n"
             "values it gives them hold over one account's file and the command line. A setting\n"
             "that restricts (kiosk, print, prints-per-hour) takes its stricter side when its\n"
             "value cannot be read.\n");
}

std::string settingsExample() {
  std::string example =
      "# Zinnaby's settings, each at its default and commented out. To change one, remove the #\n"
      "# before it and give it another value. This file goes to ~/.config/zinnaby/zinnaby.conf\n"
      "# for one account, or to /etc/xdg/zinnaby/zinnaby.conf for every account of the computer;\n"
      "# zinnaby --settings-help lists the same settings.\n";
  for (const SettingInfo& s : settingTable())  // the default itself where it is a value; else its kind, such as DIR
    example += "\n# " + s.help + "\n# allowed: " + s.allowed + "; default: " + s.defaultText + "\n#" + s.name + " = " +
               (defaultIsAValue(s) ? s.defaultText : s.valueName) + "\n";
  return example +
         "\n# Only in /etc/xdg/zinnaby/zinnaby.conf: the settings named here keep the values this file\n"
         "# gives them, whatever one account's file or the command line says.\n#locked = kiosk, print, "
         "prints-per-hour\n";
}
