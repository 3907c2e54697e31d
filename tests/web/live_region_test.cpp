// SPDX-License-Identifier: GPL-3.0-or-later
// The live region's sentences for each thing the program tells, with the words as the program
// gives them: the dot's label as shown, the letter, the crayon's colour by its child's name.
#include "platform/web/live_region.h"

#include <gtest/gtest.h>

TEST(LiveRegion, EachAnnouncementInASentence) {
  using A = Announcement;
  const struct {
    Announcement what;
    const char* said;
  } cases[] = {
      {{A::DotReached, "3", 3, 20}, "Dot 3 of 20"},
      {{A::DotReached, "c", 3, 24}, "Dot c of 24"},
      {{A::PictureReady, "A"}, "The picture of A is ready to colour"},
      {{A::LetterChosen, "Q"}, "Letter Q"},
      {{A::CrayonChosen, "", 4}, "Red crayon"},
      {{A::CrayonChosen, "", 9}, "Light blue crayon"},
      {{A::PencilChosen, "", 1}, "Pencil on"},
      {{A::PencilChosen, "", 0, 0, true}, "Pencil off"},
  };
  for (const auto& c : cases) EXPECT_EQ(liveRegionText(c.what), c.said);
}
