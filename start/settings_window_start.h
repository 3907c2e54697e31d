// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-settings' start, as its main calls it.
#pragma once

// Reads the settings files in force, opens the settings window on the desktop backend in the
// family's language, and returns its exit status once it is saved or left.
int startSettingsWindow(int argc, char** argv);
