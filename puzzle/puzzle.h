// SPDX-License-Identifier: GPL-3.0-or-later
// The dot puzzle: the current letter's dot table, drawing a fresh puzzle, joining the dots.
#pragma once

#include <string>

void FillDotTable();       // the list of CurrentLetter into DotTable
void DrawDots();           // white field, dots, labels, rings; leaves the pointer hidden once more
void DrawDotLabel(int i);  // the label of the dot whose x is DotTable element i
void ConnectDotClick();    // one click on the unfinished puzzle at (MouseX, MouseY)
int DueDot();              // the dot the next click must hit, as ConnectDotClick will count
void ShowHint();           // added (hint): the due dot's blinking ring once its seconds have passed

// Added (puzzles): LabelPos for the label of a teacher's puzzle's dot at element i, clear of its
// lines, dots and labels; dots are placed in order from i = 1.
void PlacePackLabel(int i);
// Dot k's letter label: a to z, then (a teacher's puzzle may have up to 50 dots) A to X.
std::string DotLetter(int k);
