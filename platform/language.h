// The language the program shows its texts in and speaks.
#pragma once

#include <string>

// "en", "fr", "pt_BR": the lang option if set, else the environment as gettext reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English.
std::string programLanguage();
