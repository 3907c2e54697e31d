// SPDX-License-Identifier: GPL-3.0-or-later
// The page's settings: the site's file, those the browser keeps for the site, then those of the
// page's address; and what the page's Settings window asks of the program (the rows it offers,
// whether a value can be used, what the address did).
#pragma once

#include "settings/options.h"

// Reads the site's file, whose locked settings hold over the rest, and the kept settings (none in
// the test mode), then the address's, which win for the visit where they do not loosen a limit
// below them; a line that cannot be used, or a locked value asked for, is told on the console
// once a visit and ignored.
Options pageOptions();

extern "C" {
// The rows of the Settings window as JSON, a preset first: [{name, label, explained, allowed,
// default, placeholder, values: [[value, words]], byName, presets: {name: value}, live, locked,
// held}]. `default` is "" where the default is words (the placeholder of an empty field);
// `values` are the few there are to choose from, else empty; byName when they are languages,
// each by its own name; live when a change counts at once rather than when the program starts
// anew; locked when the site's file locks it, at the value `held`.
const char* zinnabySettingTable();
// 1 when the value can be used for the setting, else 0.
int zinnabySettingUsable(const char* name, const char* value);
// What the address's value of a setting does over the site's file and the kept settings.
enum { AddressCounts = 0, AddressRefused = 1, AddressUnusable = 2, AddressLocked = 3 };
int zinnabyAddressSetting(const char* name, const char* value);
}
