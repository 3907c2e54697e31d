// SPDX-License-Identifier: GPL-3.0-or-later
// The live region's sentences, all in one place, in the program's language: each is a whole
// sentence with %s where its word goes, so that a translation puts the word where it belongs.
#include "platform/web/live_region.h"

#include "platform/colour_names.h"
#include "platform/translation.h"

namespace {

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

std::string liveRegionText(const Announcement& what) {
  switch (what.kind) {
    case Announcement::DotReached: return translated("Dot %1$s of %2$s", {what.label, std::to_string(what.of)});
    case Announcement::PictureReady: return translated("The picture of %s is ready to colour", {what.label});
    case Announcement::LetterChosen: return translated("Letter %s", {what.label});
    case Announcement::CrayonChosen: return capitalised(translated("%s crayon", {colourName(what.number)}));
    case Announcement::PencilChosen: return what.number == 1 ? translated("Pencil on") : translated("Pencil off");
  }
  return "";
}
