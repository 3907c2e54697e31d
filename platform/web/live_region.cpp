// The live region's sentences, all in one place: each is a whole sentence with {} where its
// word goes, so that a translation can put the word where its language wants it.
#include "platform/web/live_region.h"

#include "platform/colour_names.h"

namespace {

// The sentence with each {} replaced by the next word.
std::string filled(std::string sentence, std::initializer_list<std::string> words) {
  size_t at = 0;
  for (const std::string& word : words) {
    at = sentence.find("{}", at);
    if (at == std::string::npos) break;
    sentence.replace(at, 2, word);
    at += word.size();
  }
  return sentence;
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

std::string liveRegionText(const Announcement& what) {
  switch (what.kind) {
    case Announcement::DotReached: return filled("Dot {} of {}", {what.label, std::to_string(what.of)});
    case Announcement::PictureReady: return filled("The picture of {} is ready to colour", {what.label});
    case Announcement::LetterChosen: return filled("Letter {}", {what.label});
    case Announcement::CrayonChosen: return capitalised(filled("{} crayon", {colourName(what.number)}));
    case Announcement::PencilChosen: return what.number == 1 ? "Pencil on" : "Pencil off";
  }
  return "";
}
