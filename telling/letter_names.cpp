// SPDX-License-Identifier: GPL-3.0-or-later
// The word for a letter: the letter said by its name, as a teacher of the language names it. The
// voice knows the names of most letters in most languages; where its name is not the one a
// teacher uses, the language's own name goes to the voice as a word.
#include <cctype>
#include <vector>

#include "platform/translation.h"
#include "telling/telling.h"

namespace {

struct OwnName {
  char letter;       // the capital
  const char* name;  // as the voice reads it in the language
};

struct LanguageNames {
  const char* language;
  std::vector<OwnName> names;
};

// clang-format off
const std::vector<LanguageNames> OwnLetterNames = {
    // The voice says a palatal stop for G and "que" for K.
    {"ca", {{'G', "ge"}, {'K', "ca"}}},
    // The voice says the colloquial "dvojvé".
    {"cs", {{'W', "dvojité vé"}}},
    // The voice says Q with a uvular stop, and Z short.
    {"fi", {{'Q', "kuu"}, {'Z', "tseta"}}},
    // The voice names consonants by their sounds (bə, cə); a teacher says be, ce, ef.
    {"hr", {{'B', "be"}, {'C', "ce"}, {'D', "de"}, {'F', "ef"}, {'G', "ge"}, {'H', "ha"}, {'J', "je"}, {'K', "ka"},
            {'L', "el"}, {'M', "em"}, {'N', "en"}, {'P', "pe"}, {'Q', "ku"}, {'R', "er"}, {'S', "es"}, {'T', "te"},
            {'V', "ve"}, {'W', "dvostruko ve"}, {'Z', "ze"}}},
    // The voice says Q with a short u.
    {"hu", {{'Q', "kú"}}},
    // The voice says V as "fee" and W as V's "vee".
    {"nl", {{'V', "vee"}, {'W', "wee"}}},
    // As in Croatian, in the spelling of the Slovenian orthography's names.
    {"sl", {{'B', "bé"}, {'C', "cé"}, {'D', "dé"}, {'F', "èf"}, {'G', "gé"}, {'H', "há"}, {'J', "jé"}, {'K', "ká"},
            {'L', "èl"}, {'M', "èm"}, {'N', "èn"}, {'P', "pé"}, {'Q', "kú"}, {'R', "èr"}, {'S', "ès"}, {'T', "té"},
            {'V', "vé"}, {'W', "dvojni vé"}, {'Z', "zé"}}},
    // The voice says W by its English name.
    {"tr", {{'W', "çift ve"}}},
    // The voice says the Latin letters by their English names; a Ukrainian teacher names them so.
    {"uk", {{'A', "а"}, {'B', "бе"}, {'C', "це"}, {'D', "де"}, {'E', "е"}, {'F', "еф"}, {'G', "ге"}, {'H', "ха"},
            {'I', "і"}, {'J', "йот"}, {'K', "ка"}, {'L', "ель"}, {'M', "ем"}, {'N', "ен"}, {'O', "о"}, {'P', "пе"},
            {'Q', "ку"}, {'R', "ер"}, {'S', "ес"}, {'T', "те"}, {'U', "у"}, {'V', "ве"}, {'W', "дубль-ве"},
            {'X', "ікс"}, {'Y', "ігрек"}, {'Z', "зет"}}},
};
// clang-format on

const char* OwnNameOf(const std::string& language, char capital) {
  for (const LanguageNames& names : OwnLetterNames)
    if (language == names.language)
      for (const OwnName& own : names.names)
        if (own.letter == capital) return own.name;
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
