// SPDX-License-Identifier: GPL-3.0-or-later
// A translation's messages as msgfmt compiles them (GNU .mo files): each English text with the
// text in the translation's language, and for a text with a number, each of the language's
// plural forms and its rule for which a number takes. A catalogue made for the browser keeps each
// English text as its digest only (scripts/browser-catalogue.py), so that every language's texts
// stay small.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/formats/plural_forms.h"

class MessageCatalogue {
 public:
  // Reads the bytes of a .mo file; nothing, with the reason in `problem`, when they are not one.
  static std::optional<MessageCatalogue> read(const std::string& bytes, std::string& problem);
  // The translation of the English text; null when the catalogue has none. A text with plural
  // forms is found by its English singular: its forms in turn, a NUL between each two.
  const std::string* find(const std::string& english) const;
  // The form of the text with plural forms (found by its English singular) that the number
  // takes by the language's rule; null when the catalogue has none.
  std::optional<std::string> findPlural(const std::string& singular, unsigned long n) const;
  // Every English text (or its digest; a singular for a text with plural forms) with its
  // translation.
  const std::unordered_map<std::string, std::string>& messages() const { return messages_; }
  // The language's plural rule, from the header's Plural-Forms line; English's without one, or
  // with one that cannot be read.
  const PluralForms& pluralForms() const { return plural_; }
  // The English text's digest, as a browser's catalogue keeps it: FNV-1a of its bytes, 8 hex digits.
  static std::string digest(const std::string& english);

 private:
  std::unordered_map<std::string, std::string> messages_;
  bool digests_ = false;  // the header says "X-Zinnaby-Keys: digest"
  PluralForms plural_;
};
