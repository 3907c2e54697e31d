// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence and the word for each thing the program tells. Each sentence is whole, with %s
// where its word goes, so that a translation puts the word where it belongs. A dot's number goes
// to the voice as it is shown, for the voice to read in its language; a letter, also a dot's, is
// said by its name (letter_names.cpp).
#include "telling/telling.h"

#include "platform/translation.h"
#include "settings/options.h"

namespace {

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

// A screen reader hears every sentence, whether or not F2 silenced the tunes.
void Announce(const Announcement& what) {
  tellScreenReader(ScreenReaderSentence(what));
  if (const auto word = WordToSay(what)) say(*word);
}

std::string ScreenReaderSentence(const Announcement& what) {
  switch (what.kind) {
    case Announcement::DotReached: return translated("Dot %1$s of %2$s", {what.label, std::to_string(what.of)});
    case Announcement::PictureReady: return translated("The picture of %s is ready to colour", {what.label});
    case Announcement::LetterChosen: return translated("Letter %s", {what.label});
    case Announcement::CrayonChosen: return Capitalised(translated("%s crayon", {ColourName(what.number)}));
    case Announcement::PencilChosen: return what.number == 1 ? translated("Pencil on") : translated("Pencil off");
  }
  return "";
}

std::optional<SpokenWord> WordToSay(const Announcement& what) {
  if (!options().voice || what.soundOff) return std::nullopt;
  std::string text;
  switch (what.kind) {
    case Announcement::DotReached:
    case Announcement::PictureReady:
    case Announcement::LetterChosen: text = what.label; break;
    case Announcement::CrayonChosen: text = ColourName(what.number); break;
    case Announcement::PencilChosen: text = what.number == 1 ? PencilName() : ""; break;
  }
  if (text.empty()) return std::nullopt;
  SpokenWord word = IsLetter(text) ? LetterWord(text) : SpokenWord{programLanguage(), text};
  // The letter of a finished puzzle waits for its last dot's number.
  word.afterWordBefore = what.kind == Announcement::PictureReady;
  return word;
}
