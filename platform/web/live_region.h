// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's live region says for a screen reader when the program tells what happened:
// the words the voice would say, in a sentence. Plain C++, so that it is tested natively.
#pragma once

#include <string>

#include "platform/announce.h"

// "Dot 3 of 20", "The picture of A is ready to colour", "Letter B", "Red crayon", "Pencil on".
std::string liveRegionText(const Announcement& what);
