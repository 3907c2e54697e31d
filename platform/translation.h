// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in its language. A text is written in English where it is used and marked
// with translated(), or with translatable() where a table keeps it for later; scripts/update-po.sh
// gathers the marked texts into po/zinnaby.pot, and each po/<language>.po translates them.
#pragma once

#include <initializer_list>
#include <string>

// The text in the program's language; the English text itself when there is no translation.
std::string translated(const std::string& english);
// The same, with each %s (or %1$s, %2$s ... where a language needs another order) replaced by
// the values in turn.
std::string translated(const std::string& english, std::initializer_list<std::string> values);
// The text where a number meets a noun: the English singular for 1 and the plural for any other
// number, or the translation's form that the number takes in the program's language by its
// plural rule; each %s replaced by the values in turn, as translated() does.
std::string translatedPlural(const std::string& singular, const std::string& plural, unsigned long n,
                             std::initializer_list<std::string> values);
// Marks a text for translation where a table keeps it; translated() gives it where it is shown.
constexpr const char* translatable(const char* english) { return english; }

// Puts the language in force for the rest of the run, its texts read now from the message
// catalogue <folder>/<language>.mo; English, the source, needs none. A catalogue that cannot be
// read is said, and the texts stay English.
void useLanguage(const std::string& language, const std::string& folder);
// The language in force ("en", "fr", "pt_BR"): its texts, and the words the voice says.
std::string programLanguage();
