// SPDX-License-Identifier: GPL-3.0-or-later
// The .mo layout: a magic number that also tells the byte order, a count, and two tables of
// (length, offset) pairs into the file, one for the English texts and one for their
// translations. An English text with plural forms is its singular, a NUL and its plural; its
// translation each form ended by a NUL but the last. The header entry (the empty English text)
// describes the file; of it count the line saying that the English texts are digests, and the
// language's plural rule.
#include "platform/formats/message_catalogue.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr uint32_t Magic = 0x950412de;

class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {
    swapped_ = word(0) != Magic;  // checked by the caller in both orders
  }
  uint32_t word(size_t at) const {
    if (at + 4 > bytes_.size()) return 0;
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i)
      w |= uint32_t(static_cast<unsigned char>(bytes_[at + i])) << (swapped_ ? 24 - 8 * i : 8 * i);
    return w;
  }
  // The string the table entry at `at` points to; false when it lies outside the file.
  bool text(size_t at, std::string& into) const {
    if (at + 8 > bytes_.size()) return false;
    const uint32_t length = word(at), offset = word(at + 4);
    if (offset > bytes_.size() || length >= bytes_.size() - offset) return false;  // the NUL after it too
    into.assign(bytes_, offset, length);
    return true;
  }

 private:
  const std::string& bytes_;
  bool swapped_ = false;
};

// The rest of the header's line that starts with the name; "" when it has none.
std::string headerLine(const std::string& header, const std::string& name) {
  const size_t at = ("\n" + header).find("\n" + name);
  if (at == std::string::npos) return "";
  const size_t start = at + name.size(), end = header.find('\n', start);
  return header.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::read(const std::string& bytes, std::string& problem) {
  const Reader reader(bytes);
  if (bytes.size() < 28 || reader.word(0) != Magic) {
    problem = "not a message catalogue (.mo file)";
    return std::nullopt;
  }
  if (reader.word(4) >> 16 > 1) {
    problem = "a message catalogue of an unknown revision";
    return std::nullopt;
  }
  const uint32_t count = reader.word(8), originals = reader.word(12), translations = reader.word(16);
  MessageCatalogue catalogue;
  for (uint32_t i = 0; i < count; ++i) {
    std::string english, translated;
    if (!reader.text(originals + 8 * size_t(i), english) || !reader.text(translations + 8 * size_t(i), translated)) {
      problem = "a message catalogue cut short";
      return std::nullopt;
    }
    if (english.empty()) {
      catalogue.digests_ = ("\n" + translated).find("\nX-Zinnaby-Keys: digest\n") != std::string::npos;
      if (const auto rule = PluralForms::read(headerLine(translated, "Plural-Forms:"))) catalogue.plural_ = *rule;
    } else if (!translated.empty()) {
      catalogue.messages_[english.substr(0, english.find('\0'))] = translated;
    }
  }
  return catalogue;
}

const std::string* MessageCatalogue::find(const std::string& english) const {
  const auto found = messages_.find(digests_ ? digest(english) : english);
  return found == messages_.end() ? nullptr : &found->second;
}

std::optional<std::string> MessageCatalogue::findPlural(const std::string& singular, unsigned long n) const {
  const std::string* forms = find(singular);
  if (forms == nullptr) return std::nullopt;
  size_t start = 0;
  for (int form = plural_.formFor(n); form > 0; --form) {
    start = forms->find('\0', start);
    if (start == std::string::npos) return forms->substr(0, forms->find('\0'));  // a form it lacks: its first
    ++start;
  }
  return forms->substr(start, forms->find('\0', start) - start);
}

std::string MessageCatalogue::digest(const std::string& english) {
  uint32_t hash = 2166136261u;
  for (char c : english) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", unsigned(hash));
  return hex;
}
