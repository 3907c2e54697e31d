// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's puzzles: for a letter the pack in force holds, its dots and its picture stand in
// for the letter's own. A letter's files are read when its puzzle is first wanted; a letter whose
// files cannot be used keeps its own puzzle, and each such file is told once on standard error.
#pragma once

#include <vector>

// A dot of a teacher's puzzle as the dot table holds it: the corner of its 9 x 9 hit square, in
// screen pixels, the whole square inside the picture area.
struct PackDot {
  int x, y;
};

// The dots of the letter's teacher's puzzle (letter 65..90), or nullptr when it keeps its own.
const std::vector<PackDot>* packPuzzleDots(int letter);
// Shows the letter's teacher's picture as a letter picture on the page: 403 x 287 pixels from
// (0,0), the frame's corner at (0,0), in the standard palette. Only for a letter packPuzzleDots
// gave dots for.
void showPackPicture(int letter, int page);
