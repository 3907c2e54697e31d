// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's words for the announcements. A dot's label and a letter go to the voice as they are
// shown ("3", "c", "A"): the voice reads them in its language. The names of colours and of the
// pencil are the program's words, in its language.
#include "platform/spoken_word.h"

#include "platform/colour_names.h"
#include "platform/language.h"
#include "platform/options.h"
#include "platform/translation.h"

std::string spokenColourName(int colour) { return colourName(colour); }

// TRANSLATORS: the voice says it when a child switches the pencil on.
std::string spokenPencilName() { return translated("pencil"); }

std::optional<SpokenWord> spokenWord(const Announcement& what) {
  if (!options().voice || what.soundOff) return std::nullopt;
  std::string text;
  switch (what.kind) {
    case Announcement::DotReached:
    case Announcement::PictureReady:
    case Announcement::LetterChosen: text = what.label; break;
    case Announcement::CrayonChosen: text = spokenColourName(what.number); break;
    case Announcement::PencilChosen: text = what.number == 1 ? spokenPencilName() : ""; break;
  }
  if (text.empty()) return std::nullopt;
  return SpokenWord{programLanguage(), text, what.kind == Announcement::PictureReady};
}

std::vector<std::string> spokenTexts(int mostDots, const std::vector<int>& colours) {
  std::vector<std::string> texts;
  for (int k = 1; k <= mostDots; ++k) texts.push_back(std::to_string(k));
  for (int k = 1; k <= mostDots && k <= 26; ++k) texts.push_back(std::string(1, char('a' + k - 1)));
  for (char letter = 'A'; letter <= 'Z'; ++letter) texts.push_back(std::string(1, letter));
  for (int colour : colours) texts.push_back(spokenColourName(colour));
  texts.push_back(spokenPencilName());
  return texts;
}
