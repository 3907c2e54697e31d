// SPDX-License-Identifier: GPL-3.0-or-later
// The page's settings: those the browser keeps for the site, then those of the page's address;
// and what the page's Settings window asks of the program (the table of settings it offers, and
// whether its lines can be used).
#pragma once

#include "settings/options.h"

// Reads the kept settings (none in the test mode), then the address's, which win for the visit;
// a line that cannot be used is told on the console and ignored.
Options pageOptions();

extern "C" {
// The settings a browser can use, as JSON: [{name, help, allowed, default, onOff, choices, live}],
// live when a change counts at once rather than when the program starts anew.
const char* zinnabySettingTable();
// What cannot be used in the Settings window's lines (pageDialogSettingsText), one problem a
// line; empty when every line can be.
const char* zinnabyCheckSettings();
}
