// SPDX-License-Identifier: GPL-3.0-or-later
// Where a program started on a desktop finds its pictures and its texts: the pictures folder
// given or found, the translations installed or built beside the program.
#pragma once

#include <string>

// Enters the pictures folder (`given`, else found); false, with its line, when a folder found
// or given cannot be entered. When none is found the program still runs, with one line saying
// where it looked. Before it, puts in force the pack of a teacher's puzzles `puzzles` names
// (none when empty), found from where the program was started and beside the pictures.
// `program` names the program in its lines.
bool enterPictureFolder(const std::string& given, const std::string& puzzles, const char* program);

// The folder of the message catalogues beside the program; "" when there is none.
std::string languageFolderOfThisProgram();
