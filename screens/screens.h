// SPDX-License-Identifier: GPL-3.0-or-later
// The information boxes over the picture area: help and about; the title picture's words.
#pragma once

#include <string>
#include <vector>

void ShowHelp();   // the help box until a left click or a key
void ShowAbout();  // the about box until a left click or a key

// Writes the title picture's words in the program's language over their English ones.
void WriteTitleWords();

// Waits for a left-button release or a key (which is consumed).
void WaitClickOrKey();

// Added (children): the names screen until a child chooses their name (its number in `names`,
// which holds at most 30) or Exit (-2). Leaves the screen black and the pointer hidden.
int ChooseChild(const std::vector<std::string>& names);

// The help box's lines in the program's language, 49 characters each, frame characters
// included: 19 in English, at most 20.
std::vector<std::string> HelpText();
