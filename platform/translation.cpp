// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue of the program's language, read once when the language is put in force.
// A printer's delivery thread asks for its texts too, hence the lock. A catalogue that cannot be
// read, or is too large to be one, is said, and the texts stay English.
#include "platform/translation.h"

#include <cstdio>
#include <mutex>
#include <optional>

#include "platform/formats/message_catalogue.h"
#include "platform/regular_file.h"

using namespace platform;

namespace {

struct Translations {
  std::mutex mutex;
  std::string language = "en";
  std::optional<MessageCatalogue> catalogue;  // none for English, or when it could not be read
};

Translations& translations() {
  static Translations t;
  return t;
}

// A catalogue of the program's texts takes some 10 KB; one this large is no catalogue of ours.
constexpr size_t MostCatalogueBytes = 1 << 20;

// Changed: a catalogue was read whole whatever its size; a larger one than any catalogue of texts
// is refused before it is held.
std::optional<MessageCatalogue> readCatalogue(const std::string& folder, const std::string& language) {
  const std::string path = (folder.empty() ? "." : folder) + "/" + language + ".mo";
  std::string bytes, problem = "cannot be read";
  std::optional<MessageCatalogue> catalogue;
  const auto sane = [](const std::string& soFar) { return soFar.size() <= MostCatalogueBytes; };
  const RegularFileRead read = ReadRegularFile(path, bytes, sane);
  if (read.outcome == RegularFileRead::Stopped) problem = "larger than 1 MB, which no catalogue of texts is";
  if (read.outcome == RegularFileRead::Whole) catalogue = MessageCatalogue::read(bytes, problem);
  if (!catalogue)
    std::fprintf(stderr, "zinnaby: the texts in %s are missing (%s: %s); they are in English\n", language.c_str(),
                 path.c_str(), problem.c_str());
  return catalogue;
}

// Each %s, or %N$s, replaced by a value; anything else after a % stays as it is.
std::string fillIn(const std::string& text, std::initializer_list<std::string> values) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t index = next, end = i + 1;
    if (text[i] == '%' && end < text.size() && text[end] >= '1' && text[end] <= '9' && end + 2 < text.size() &&
        text[end + 1] == '$')
      index = size_t(text[end] - '1'), end += 2;
    if (text[i] != '%' || end >= text.size() || text[end] != 's' || index >= values.size()) {
      out += text[i];
      continue;
    }
    out += values.begin()[index];
    if (index == next) ++next;
    i = end;
  }
  return out;
}

}  // namespace

std::string translated(const std::string& english) {
  Translations& t = translations();
  std::lock_guard lock(t.mutex);
  const std::string* found = t.catalogue ? t.catalogue->find(english) : nullptr;
  return found != nullptr ? *found : english;
}

std::string translated(const std::string& english, std::initializer_list<std::string> values) {
  return fillIn(translated(english), values);
}

std::string translatedPlural(const std::string& singular, const std::string& plural, unsigned long n,
                             std::initializer_list<std::string> values) {
  std::optional<std::string> found;
  {
    Translations& t = translations();
    std::lock_guard lock(t.mutex);
    if (t.catalogue) found = t.catalogue->findPlural(singular, n);
  }
  return fillIn(found.value_or(n == 1 ? singular : plural), values);
}

void useLanguage(const std::string& language, const std::string& folder) {
  std::optional<MessageCatalogue> catalogue;
  if (language != "en") catalogue = readCatalogue(folder, language);
  Translations& t = translations();
  std::lock_guard lock(t.mutex);
  t.language = language;
  t.catalogue = std::move(catalogue);
}

std::string programLanguage() {
  Translations& t = translations();
  std::lock_guard lock(t.mutex);
  return t.language;
}
