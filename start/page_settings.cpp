// SPDX-License-Identifier: GPL-3.0-or-later
// The page's settings through the one table of settings, read as settings files layer upon layer:
// the site's file for every visit (a school's, served beside the page) as the system's, the
// browser's kept lines over it, then the address's for that visit, which may make a limit the
// layers below gave stricter, never looser.
#include "start/page_settings.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/formats/json_text.h"
#include "platform/translation.h"
#include "platform/web/page.h"
#include "settings/settings_files.h"

namespace {

// Reads text the page allocated, and frees it. Most visits have none, and skip the reading.
void readPageText(char* text, const std::string& from, Settings& settings, std::vector<std::string>& problems) {
  if (*text != '\0') readSettingsText(text, from, settings, problems);
  std::free(text);
}

// What a grown-up set: the site's file, then the Settings window's.
Settings grownUpsSettings(std::vector<std::string>& problems) {
  Settings settings;
  readPageText(pageSiteSettingsText(), "zinnaby.conf", settings, problems);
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

// A row as the Settings window shows it, in the form the browser has it (the gallery is the
// browser's storage: on, or off; a teacher's puzzles are those made in it, or the example): its
// words, its values in words, what it fills in.
std::string row(SettingInfo s) {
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
         "},\"live\":" + (s.live ? "true" : "false") + "}";
}

}  // namespace

Options pageOptions() {
  std::vector<std::string> problems;
  const Settings settings = pageSettings(problems);
  for (const std::string& problem : problems) std::fprintf(stderr, "zinnaby: %s\n", problem.c_str());
  return settings.resolved();
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zinnabySettingTable() {
  static std::string json;
  if (!json.empty()) return json.c_str();
  std::vector<SettingInfo> shown;
  for (const SettingInfo& s : settingTable())
    if (s.desktopOnly.empty()) shown.push_back(s);
  // A preset first: it fills in rows below it.
  std::stable_partition(shown.begin(), shown.end(), [](const SettingInfo& s) { return !s.presets.empty(); });
  for (const SettingInfo& s : shown) json += (json.empty() ? "[" : ",") + row(s);
  json += "]";
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE int zinnabySettingUsable(const char* name, const char* value) {
  return Settings().set(name, value).empty();
}

EMSCRIPTEN_KEEPALIVE int zinnabyAddressSetting(const char* name, const char* value) {
  std::vector<std::string> problems;
  Settings settings = grownUpsSettings(problems);
  if (settings.loosens(name, value)) return AddressRefused;
  return settings.set(name, value).empty() ? AddressCounts : AddressUnusable;
}
}
