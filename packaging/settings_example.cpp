// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the example settings file the package ships to standard output, from the table of
// settings, so that the file follows the table by itself.
#include <cstdio>

#include "settings/settings.h"

int main() { return std::fputs(settingsExample().c_str(), stdout) < 0 ? 1 : 0; }
