// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-settings' window for a grown-up: a row for every setting, drawn as the program draws on
// its 640 x 350 screen in its font and colours, changed with the keys or the mouse, and saved into
// the user's settings file, which keeps every line it does not change.
#pragma once

#include <string>

#include "settings/settings_files.h"

struct SettingsWindowFiles {
  std::string userFile;     // the file saving writes
  SettingsInForce inForce;  // the files in force: their settings, locks and problems
};

// Runs the window on the installed backend until the grown-up saves (Ctrl+S or Save: the user's
// file is written) or leaves it (Esc, Cancel or the window's close: nothing is written). Returns
// the exit status, 0; 70 after a calling error.
int RunSettingsWindow(const SettingsWindowFiles& files);
