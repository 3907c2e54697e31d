// SPDX-License-Identifier: GPL-3.0-or-later
// The word for a letter: the letter said by its name, as a teacher of the language names it. The
// voice knows the names of most letters in most languages; where its name is not the one a
// teacher uses, the language's own name goes to the voice as a word.
#include <cctype>

#include "platform/translation.h"
#include "telling/telling.h"

namespace {

// A letter's name in a language where the voice's is not a teacher's; the letter is a capital,
// the name as the voice reads it in the language.
struct OwnName {
  const char* language;
  char letter;
  const char* name;
};

// clang-format off
constexpr OwnName OwnNames[] = {
    // The voice says a palatal stop for G and "que" for K.
    {"ca", 'G', "ge"}, {"ca", 'K', "ca"},
    // The voice says the colloquial "dvojvé".
    {"cs", 'W', "dvojité vé"},
    // The voice says Q with a uvular stop, and Z short.
    {"fi", 'Q', "kuu"}, {"fi", 'Z', "tseta"},
    // The voice names consonants by their sounds (bə, cə); a teacher says be, ce, ef.
    {"hr", 'B', "be"}, {"hr", 'C', "ce"}, {"hr", 'D', "de"}, {"hr", 'F', "ef"}, {"hr", 'G', "ge"}, {"hr", 'H', "ha"},
    {"hr", 'J', "je"}, {"hr", 'K', "ka"}, {"hr", 'L', "el"}, {"hr", 'M', "em"}, {"hr", 'N', "en"}, {"hr", 'P', "pe"},
    {"hr", 'Q', "ku"}, {"hr", 'R', "er"}, {"hr", 'S', "es"}, {"hr", 'T', "te"}, {"hr", 'V', "ve"},
    {"hr", 'W', "dvostruko ve"}, {"hr", 'Z', "ze"},
    // The voice says Q with a short u.
    {"hu", 'Q', "kú"},
    // The voice says V as "fee" and W as V's "vee".
    {"nl", 'V', "vee"}, {"nl", 'W', "wee"},
    // As in Croatian, in the spelling of the Slovenian orthography's names.
    {"sl", 'B', "bé"}, {"sl", 'C', "cé"}, {"sl", 'D', "dé"}, {"sl", 'F', "èf"}, {"sl", 'G', "gé"}, {"sl", 'H', "há"},
    {"sl", 'J', "jé"}, {"sl", 'K', "ká"}, {"sl", 'L', "èl"}, {"sl", 'M', "èm"}, {"sl", 'N', "èn"}, {"sl", 'P', "pé"},
    {"sl", 'Q', "kú"}, {"sl", 'R', "èr"}, {"sl", 'S', "ès"}, {"sl", 'T', "té"}, {"sl", 'V', "vé"},
    {"sl", 'W', "dvojni vé"}, {"sl", 'Z', "zé"},
    // The voice says W by its English name, "dabılyu".
    {"tr", 'W', "çift ve"},
    // The voice says the Latin letters by their English names; a Ukrainian teacher names them so.
    {"uk", 'A', "а"}, {"uk", 'B', "бе"}, {"uk", 'C', "це"}, {"uk", 'D', "де"}, {"uk", 'E', "е"}, {"uk", 'F', "еф"},
    {"uk", 'G', "ге"}, {"uk", 'H', "ха"}, {"uk", 'I', "і"}, {"uk", 'J', "йот"}, {"uk", 'K', "ка"}, {"uk", 'L', "ель"},
    {"uk", 'M', "ем"}, {"uk", 'N', "ен"}, {"uk", 'O', "о"}, {"uk", 'P', "пе"}, {"uk", 'Q', "ку"}, {"uk", 'R', "ер"},
    {"uk", 'S', "ес"}, {"uk", 'T', "те"}, {"uk", 'U', "у"}, {"uk", 'V', "ве"}, {"uk", 'W', "дубль-ве"},
    {"uk", 'X', "ікс"}, {"uk", 'Y', "ігрек"}, {"uk", 'Z', "зет"},
};
// clang-format on

const char* OwnNameOf(const std::string& language, char capital) {
  for (const OwnName& own : OwnNames)
    if (own.letter == capital && language == own.language) return own.name;
  return nullptr;
}

}  // namespace

bool IsLetter(const std::string& text) { return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])); }

SpokenWord LetterWord(const std::string& letter) {
  const std::string language = programLanguage();
  if (const char* own = OwnNameOf(language, char(std::toupper(static_cast<unsigned char>(letter[0])))))
    return SpokenWord{language, own};
  // A small letter keeps its own case: Turkish names a dotless I and a dotted i.
  SpokenWord word{language, letter};
  word.letterName = true;
  return word;
}
