// SPDX-License-Identifier: GPL-3.0-or-later
// What happened, told to a child who cannot read the screen: a voice says it, a screen reader
// hears it. Telling is no step: it changes nothing the program does and never holds it.
#pragma once

#include <string>

struct Announcement {
  enum Kind { DotReached, PictureReady, LetterChosen, CrayonChosen, PencilChosen } kind;
  std::string label;      // DotReached: the dot's label as shown ("3", "c"); the others: the letter
  int number = 0;         // DotReached: the dot, 1 first; CrayonChosen: the colour 0-15; PencilChosen: 1 on, 0 off
  int of = 0;             // DotReached: the dots of the puzzle
  bool soundOff = false;  // F2 has silenced the tunes: nothing is said aloud
};

void announce(const Announcement& what);
