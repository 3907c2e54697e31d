// SPDX-License-Identifier: GPL-3.0-or-later
// The page's settings through the one table of settings, read as settings files layer upon layer:
// the site's file for every visit (a school's, served beside the page) as the computer's, whose
// locks hold over the rest, the browser's kept lines over it, then the address's for that visit,
// which may make a limit the layers below gave stricter, never looser.
#include "start/page_settings.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/formats/json_text.h"
#include "platform/translation.h"
#include "platform/web/page.h"
#include "settings/settings_files.h"

namespace {

// Reads text the page allocated, and frees it. Most visits have none, and skip the reading.
void readPageText(char* text, const std::string& from, Settings& settings, std::vector<std::string>& problems,
                  SettingsFileKind kind = SettingsFileKind::Users) {
  if (*text != '\0') readSettingsText(text, from, settings, problems, kind);
  std::free(text);
}

// What a grown-up set: the site's file, whose `locked` line holds its values over what follows,
// then the Settings window's.
Settings grownUpsSettings(std::vector<std::string>& problems) {
  Settings settings;
  readPageText(pageSiteSettingsText(), "zinnaby.conf", settings, problems, SettingsFileKind::Computers);
  settings.holdLocks();
  readPageText(pageStoredSettingsText(), "the browser's settings", settings, problems);
  return settings;
}

// Changed: the address may make a grown-up's limit stricter, never looser; it used to win over
// them for its visit, so a child who could edit it or follow a link undid the parent.
Settings pageSettings(std::vector<std::string>& problems) {
  Settings settings = grownUpsSettings(problems);
  settings.holdLimits();
  readPageText(pageSettingsText(), "the page's address", settings, problems);
  return settings;
}

// The value a locked setting holds, as the row's control writes it ("off" for the site's "No"):
// the choice that reads as that value, else the text the site gave, else the row's default.
std::string heldValue(const Settings& grownUps, const SettingInfo& s) {
  for (const Choice& c : s.choices)
    if (Settings asked = grownUps; asked.set(s.name, c.value).empty()) return c.value;  // the lock keeps it as it is
  const std::string text = grownUps.text(s.name);
  return text.empty() ? s.defaultText : text;
}

// A row as the Settings window shows it, in the form the browser has it (the gallery is the
// browser's storage: on, or off; a teacher's puzzles are those made in it, or the example): its
// words, its values in words, what it fills in, and the value the site's file locks it at.
std::string row(SettingInfo s, const Settings& grownUps) {
  if (s.inBrowser) {
    s.label = s.inBrowser->label;
    s.explained = s.inBrowser->explained;
    s.allowed = s.inBrowser->allowed;
    s.defaultText = s.inBrowser->defaultText;
    s.choices = s.inBrowser->choices.empty() ? onOffChoices() : s.inBrowser->choices;
  }
  // A field whose default is words ("none") is left empty, and says them.
  const std::string placeholder = s.choices.empty() && !defaultIsAValue(s) ? translated(s.defaultText) : "";
  if (!placeholder.empty()) s.defaultText = "";
  const bool languages = !s.choices.empty() && s.choices.front().ownLanguage;
  if (languages) {  // the language's default is the browser's own
    s.defaultText = "";
    // TRANSLATORS: the first choice of the language in the browser's Settings window.
    s.choices.insert(s.choices.begin(), {"", translatable("The browser's language")});
  }
  const bool locked = grownUps.locked().count(s.name) > 0;
  const std::string held = locked ? heldValue(grownUps, s) : "";
  std::string values, presets;
  for (const Choice& c : s.choices)
    values += (values.empty() ? "[" : ",[") + jsonQuoted(c.value) + "," +
              jsonQuoted(c.ownLanguage ? c.words : translated(c.words)) + "]";
  for (const auto& [name, value] : s.presets)
    presets += (presets.empty() ? "" : ",") + jsonQuoted(name) + ":" + jsonQuoted(value);
  return "{\"name\":" + jsonQuoted(s.name) + ",\"label\":" + jsonQuoted(translated(s.label)) +
         ",\"explained\":" + jsonQuoted(s.explained.empty() ? "" : translated(s.explained)) +
         ",\"allowed\":" + jsonQuoted(translated(s.allowed)) + ",\"default\":" + jsonQuoted(s.defaultText) +
         ",\"placeholder\":" + jsonQuoted(placeholder) + ",\"values\":[" + values +
         "],\"byName\":" + (languages ? "true" : "false") + ",\"presets\":{" + presets +
         "},\"live\":" + (s.live ? "true" : "false") + ",\"locked\":" + (locked ? "true" : "false") +
         ",\"held\":" + jsonQuoted(held) + "}";
}

}  // namespace

Options pageOptions() {
  static std::set<std::string> told;  // each line once a visit, though a saved change reads them all again
  std::vector<std::string> problems;
  const Settings settings = pageSettings(problems);
  for (const std::string& problem : problems)
    if (told.insert(problem).second) std::fprintf(stderr, "zinnaby: %s\n", problem.c_str());
  return settings.resolved();
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zinnabySettingTable() {
  static std::string json;
  if (!json.empty()) return json.c_str();
  std::vector<std::string> problems;  // told when the program started
  const Settings grownUps = grownUpsSettings(problems);
  std::vector<SettingInfo> shown;
  for (const SettingInfo& s : settingTable())
    if (s.desktopOnly.empty()) shown.push_back(s);
  // A preset first: it fills in rows below it.
  std::stable_partition(shown.begin(), shown.end(), [](const SettingInfo& s) { return !s.presets.empty(); });
  for (const SettingInfo& s : shown) json += (json.empty() ? "[" : ",") + row(s, grownUps);
  json += "]";
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE int zinnabySettingUsable(const char* name, const char* value) {
  return Settings().set(name, value).empty();
}

EMSCRIPTEN_KEEPALIVE int zinnabyAddressSetting(const char* name, const char* value) {
  std::vector<std::string> problems;
  Settings settings = grownUpsSettings(problems);
  if (settings.locked().count(settingName(name))) return AddressLocked;
  if (settings.loosens(name, value)) return AddressRefused;
  return settings.set(name, value).empty() ? AddressCounts : AddressUnusable;
}
}
