// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-settings: the grown-up's settings window, with the one start-up and its own steps.
#include "start/settings_window_start.h"

int main(int argc, char** argv) { return startSettingsWindow(argc, argv); }
