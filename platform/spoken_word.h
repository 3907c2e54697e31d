// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says when the program tells what happened: a dot's label as the dots show it, a
// letter, a colour's name, the pencil; in the program's language. Every backend with a voice, and
// the replay tool's `say` lines, take their words from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/announce.h"

struct SpokenWord {
  std::string language;  // programLanguage()
  std::string text;      // as given to the voice: "3", "c", "A", "light blue"
  // Said once the word before has ended instead of ending it: the letter of a finished puzzle
  // waits for its last dot's number.
  bool afterWordBefore = false;
};

// The word for an announcement; none with the voice off, the sound silenced by F2, or the pencil
// put away.
std::optional<SpokenWord> spokenWord(const Announcement& what);

// The name of colour 0-15 as the voice says it, in the program's language.
std::string spokenColourName(int colour);
// What the voice says when the pencil is switched on, in the program's language.
std::string spokenPencilName();

// Every text the voice may be given in the program's language, for words made beforehand: the
// labels of up to `mostDots` dots in both styles, the letters, these colours, the pencil.
std::vector<std::string> spokenTexts(int mostDots, const std::vector<int>& colours);
