// SPDX-License-Identifier: GPL-3.0-or-later
// The page's settings through the one table of settings: the browser's kept lines and the
// address's are read as settings files, the kept ones first, so the address wins for that visit.
#include "start/page_settings.h"

#include <emscripten/emscripten.h>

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

Settings pageSettings(std::vector<std::string>& problems) {
  Settings settings;
  readPageText(pageStoredSettingsText(), "the browser's settings", settings, problems);
  readPageText(pageSettingsText(), "the page's address", settings, problems);
  return settings;
}

std::string list(const std::vector<std::string>& words) {
  std::string json = "[";
  for (const std::string& word : words) json += (json.size() > 1 ? "," : "") + jsonQuoted(word);
  return json + "]";
}

// A row as the Settings window shows it, in the form the browser has it (the gallery is the
// browser's storage: on, or off; a teacher's puzzles are those made in it, or the example). A live one counts at once;
// a change of any other starts the program anew.
std::string row(SettingInfo s) {
  if (s.inBrowser) {
    s.help = s.inBrowser->help;
    s.allowed = s.inBrowser->allowed;
    s.defaultText = s.inBrowser->defaultText;
    s.choices = s.inBrowser->choices;
    s.onOff = s.choices.empty();
  }
  return "{\"name\":" + jsonQuoted(s.name) + ",\"help\":" + jsonQuoted(translated(s.help)) +
         ",\"allowed\":" + jsonQuoted(translated(s.allowed)) + ",\"default\":" + jsonQuoted(translated(s.defaultText)) +
         ",\"onOff\":" + (s.onOff ? "true" : "false") + ",\"choices\":" + list(s.choices) +
         ",\"live\":" + (s.live ? "true" : "false") + "}";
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
  json = "[";
  for (const SettingInfo& s : settingTable())
    if (s.desktopOnly.empty()) json += (json.size() > 1 ? "," : "") + row(s);
  json += "]";
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zinnabyCheckSettings() {
  static std::string said;
  Settings settings;
  std::vector<std::string> problems;
  readPageText(pageDialogSettingsText(), "settings", settings, problems);
  said.clear();
  for (const std::string& problem : problems) said += problem + "\n";
  return said.c_str();
}
}
