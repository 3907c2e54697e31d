// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files: lines "name = value", # starts a comment. The computer's files are read first,
// then the user's, so the user's win, unless the computer's file locked a setting; a line that
// cannot be used is told and ignored.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/environment.h"
#include "settings/settings.h"

// Which file a text is: only the computer's may lock settings.
enum class SettingsFileKind { Computers, Users };

// Reads the settings in `text` (from the file `fileName`) into `settings`; each line that cannot
// be used adds one message "FILE:LINE: what is wrong" to `problems`. It forgives what people
// write: a byte-order mark, CRLF line ends, names in any case.
void readSettingsText(const std::string& text, const std::string& fileName, Settings& settings,
                      std::vector<std::string>& problems, SettingsFileKind kind = SettingsFileKind::Users);

// Reads one file; false when there is none. One that cannot be read is a problem, and so is one
// that does not exist when it was named (--settings FILE) rather than looked for.
bool readSettingsFile(const std::string& path, Settings& settings, std::vector<std::string>& problems,
                      bool named = false, SettingsFileKind kind = SettingsFileKind::Users);

// The settings files in the order they are read: each folder of XDG_CONFIG_DIRS (default
// /etc/xdg), least important first, then XDG_CONFIG_HOME (default ~/.config); each + zinnaby/zinnaby.conf.
std::vector<std::string> settingsFiles(const platform::Environment& environment);

// The user's settings file, as --help names it.
std::string userSettingsFile(const platform::Environment& environment);

// The text of a settings file with these settings given these values, everything else as it was
// (comments, blank lines, other lines, the line ends and a byte-order mark): the last line that
// sets a name gets the new value, keeping its comment; a name no line sets gets a line at the end.
// An empty value comments the name's lines out, so that it takes its default.
std::string settingsTextWith(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values);

// The settings of the files in force, with the files that were there and every line that could
// not be used.
struct SettingsInForce {
  Settings settings;
  std::vector<std::string> files;
  std::vector<std::string> problems;
};

// Reads the computer's files, whose locks then hold, and the user's; or `given` (--settings FILE)
// instead of both, the computer's locks holding all the same.
SettingsInForce readSettingsInForce(const platform::Environment& environment, const std::string& given = "");

// What zinnaby --check-settings says: the files in force (or that none is), the locks, and each
// line that cannot be used, then how many.
std::string settingsCheck(const SettingsInForce& read);
