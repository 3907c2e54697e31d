// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program shows its texts in and speaks.
#pragma once

#include <string>
#include <vector>

#include "platform/environment.h"

// The languages the program has: "en", the source, and one for each translation in po/ when
// the program was built ("de", "pt_BR" ...).
const std::vector<std::string>& programLanguages();

// A language of the program by its own name: "Deutsch", "Polski", "English".
std::string languageName(const std::string& language);

// The language of the program's languages that a code asks for: "de_AT" gives "de", "pt" and
// "pt-BR" give "pt_BR"; "" when it has none.
std::string languageFor(const std::string& code);

// What to say of a language code the program has no texts in.
std::string noTextsIn(const std::string& asked);
// That it has been said elsewhere (as a settings file's line), so that choosing it says no more.
void toldOfLanguage(const std::string& asked);

// The language to put in force, "en", "fr", "pt_BR": the one the lang setting asks for if it is
// set, else the environment's as gettext reads it (LANGUAGE, a list, unless LC_ALL, LC_MESSAGES
// or LANG names the C locale), else English. A code the program does not have gives English
// and, once, a line on standard error.
std::string chooseLanguage(const std::string& setting,
                           const platform::Environment& environment = platform::Environment());
