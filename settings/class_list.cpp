// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class's names: split at the commas, blanks at either end dropped. A name the screen
// font cannot draw whole stays (its folder is named as written), shown with the font's mark for
// a character it lacks.
#include "settings/class_list.h"

#include <algorithm>
#include <cctype>

#include "platform/formats/font.h"
#include "platform/formats/utf8.h"
#include "platform/translation.h"

namespace {

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether the name can stand as a folder of the gallery: no path, no dot file, no control
// characters, valid UTF-8.
bool folderSafe(const std::string& name) {
  if (name[0] == '.') return false;  // also . and ..: no folder that is there already, or hidden
  for (char32_t c : utf8::decode(name))
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F || c == utf8::Invalid) return false;
  return true;
}

std::string folded(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

ClassList readClass(const std::string& text) {
  ClassList list;
  std::vector<std::string> seen;
  std::string leftOver;
  for (size_t from = 0; from <= text.size();) {
    const size_t comma = std::min(text.find(',', from), text.size());
    const std::string name = trimmed(text.substr(from, comma - from));
    from = comma + 1;
    if (name.empty()) continue;
    const std::u32string characters = utf8::decode(name);
    if (!folderSafe(name)) {
      // TRANSLATORS: a child's name that cannot name a folder (such as .. or a/b); %s is the name.
      list.problems.push_back(translated("children: \"%s\" cannot name a folder of pictures; it is left out", {name}));
    } else if (characters.size() > size_t(LongestName)) {
      list.problems.push_back(translatedPlural("children: \"%s\" is longer than %s character; it is left out",
                                               "children: \"%s\" is longer than %s characters; it is left out",
                                               LongestName, {name, std::to_string(LongestName)}));
    } else if (std::find(seen.begin(), seen.end(), folded(name)) != seen.end()) {
      list.problems.push_back(translated("children: \"%s\" is there twice; the second is left out", {name}));
    } else if (list.names.size() == MostChildren) {
      leftOver += (leftOver.empty() ? "" : ", ") + name;
    } else {
      seen.push_back(folded(name));
      list.names.push_back(name);
      if (std::any_of(characters.begin(), characters.end(), [](char32_t c) { return !font::hasGlyph(c); }))
        // TRANSLATORS: a child's name with a letter the screen's font has no picture of.
        list.problems.push_back(translated("children: the screen cannot draw every letter of \"%s\"", {name}));
    }
  }
  if (!leftOver.empty())
    list.problems.push_back(translatedPlural("children: a class has at most %s name; left out: %s",
                                             "children: a class has at most %s names; left out: %s", MostChildren,
                                             {std::to_string(MostChildren), leftOver}));
  return list;
}
