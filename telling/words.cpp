// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own words for the voice and the screen reader: the sixteen colours by the names
// children use for them, and the pencil; and every text the voice may be given.
#include "platform/translation.h"
#include "telling/telling.h"

namespace {

const char* const ColourNames[16] = {
    // TRANSLATORS: this and the next fifteen: the sixteen colours of the crayons, as a child
    // names them; the voice says them.
    translatable("black"),     translatable("blue"),       translatable("green"),       translatable("turquoise"),
    translatable("red"),       translatable("purple"),     translatable("brown"),       translatable("light grey"),
    translatable("dark grey"), translatable("light blue"), translatable("light green"), translatable("light turquoise"),
    translatable("light red"), translatable("pink"),       translatable("yellow"),      translatable("white")};

}  // namespace

std::string ColourName(int colour) { return colour >= 0 && colour < 16 ? translated(ColourNames[colour]) : ""; }

// TRANSLATORS: the voice says it when a child switches the pencil on.
std::string PencilName() { return translated("pencil"); }

std::vector<SpokenWord> SpokenWords(int mostDots, const std::vector<int>& colours) {
  std::vector<SpokenWord> words;
  for (int k = 1; k <= mostDots; ++k) words.push_back({programLanguage(), std::to_string(k)});
  for (int k = 1; k <= mostDots && k <= 26; ++k) words.push_back(LetterWord(std::string(1, char('a' + k - 1))));
  for (char letter = 'A'; letter <= 'Z'; ++letter) words.push_back(LetterWord(std::string(1, letter)));
  for (int colour : colours) words.push_back({programLanguage(), ColourName(colour)});
  words.push_back({programLanguage(), PencilName()});
  return words;
}
