// SPDX-License-Identifier: GPL-3.0-or-later
// A translation's messages as msgfmt compiles them (GNU .mo files): each English text with the
// text in the translation's language.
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
  // Every English text with its translation.
  const std::unordered_map<std::string, std::string>& messages() const { return messages_; }

 private:
  std::unordered_map<std::string, std::string> messages_;
};
