// SPDX-License-Identifier: GPL-3.0-or-later
// A translation's messages as msgfmt compiles them (GNU .mo files): each English text with the
// text in the translation's language. A catalogue made for the browser keeps each English text
// as its digest only (scripts/browser-catalogue.py), so that every language's texts stay small.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

class MessageCatalogue {
 public:
  // Reads the bytes of a .mo file; nothing, with the reason in `problem`, when they are not one.
  static std::optional<MessageCatalogue> read(const std::string& bytes, std::string& problem);
  // The translation of the English text; null when the catalogue has none.
  const std::string* find(const std::string& english) const;
  // Every English text (or its digest) with its translation.
  const std::unordered_map<std::string, std::string>& messages() const { return messages_; }
  // The English text's digest, as a browser's catalogue keeps it: FNV-1a of its bytes, 8 hex digits.
  static std::string digest(const std::string& english);

 private:
  std::unordered_map<std::string, std::string> messages_;
  bool digests_ = false;  // the header says "X-Zinnaby-Keys: digest"
};
