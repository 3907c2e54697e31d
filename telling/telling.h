// SPDX-License-Identifier: GPL-3.0-or-later
// What happened, told to a child who cannot read the screen: the voice says a word for it and a
// screen reader hears a sentence, both in the program's language. The program makes both and
// hands them down; a backend only says or shows them. Telling is no step: it changes nothing
// the program does and never holds it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/speech.h"

struct Announcement {
  enum Kind { DotReached, PictureReady, LetterChosen, CrayonChosen, PencilChosen } kind;
  std::string label;      // DotReached: the dot's label as shown ("3", "c"); the others: the letter
  int number = 0;         // DotReached: the dot, 1 first; CrayonChosen: the colour 0-15; PencilChosen: 1 on, 0 off
  int of = 0;             // DotReached: the dots of the puzzle
  bool soundOff = false;  // F2 has silenced the tunes: nothing is said aloud
};

// Tells it: its sentence to a screen reader, its word (if it has one) to the voice.
void Announce(const Announcement& what);

// "Dot 3 of 20", "The picture of A is ready to colour", "Letter B", "Red crayon", "Pencil on".
std::string ScreenReaderSentence(const Announcement& what);
// The voice's word: a dot's number as shown ("3"), for the voice to read in its language; a
// letter's name (a dot's "c", "A"); a colour's or the pencil's name; none with the voice off, the
// sound silenced by F2, or the pencil put away.
std::optional<SpokenWord> WordToSay(const Announcement& what);

// Whether the text is one letter, A-Z or a-z.
bool IsLetter(const std::string& text);
// The letter's word in the program's language: the letter, said by its name ("W", said
// "double-u"), or where the voice's name is not the one a teacher uses, the language's own name
// as a word (Turkish "çift ve").
SpokenWord LetterWord(const std::string& letter);

// The name of colour 0-15 as a child hears it ("red", "light blue" in English); "" for any other.
std::string ColourName(int colour);
// What the voice says when the pencil is switched on.
std::string PencilName();
// Every word the voice may be given in the program's language, for words made beforehand: the
// labels of up to `mostDots` dots in both styles, the letters, these colours, the pencil.
std::vector<SpokenWord> SpokenWords(int mostDots, const std::vector<int>& colours);
