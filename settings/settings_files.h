// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files: lines "name = value", # starts a comment. The system's files are read first,
// then the user's, so the user's win; a line that cannot be used is told and ignored.
#pragma once

#include <string>
#include <vector>

#include "platform/environment.h"
#include "settings/settings.h"

// Reads the settings in `text` (from the file `fileName`) into `settings`; each line that cannot
// be used adds one message "FILE:LINE: what is allowed" to `problems`.
void readSettingsText(const std::string& text, const std::string& fileName, Settings& settings,
                      std::vector<std::string>& problems);

// Reads one file; one that cannot be read is a problem, and so is one that does not exist when it
// was named (--settings FILE) rather than looked for.
void readSettingsFile(const std::string& path, Settings& settings, std::vector<std::string>& problems,
                      bool named = false);

// The settings files in the order they are read: each folder of XDG_CONFIG_DIRS (default
// /etc/xdg), least important first, then XDG_CONFIG_HOME (default ~/.config); each + zinnaby/zinnaby.conf.
std::vector<std::string> settingsFiles(const platform::Environment& environment);

// The user's settings file, as --help names it.
std::string userSettingsFile(const platform::Environment& environment);
