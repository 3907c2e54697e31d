// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the sixteen colours as a child hears them, for the voice and for a screen reader.
#pragma once

#include <string>

// The name of colour 0-15 in the program's language ("red", "light blue" in English); "" for any
// other number.
std::string colourName(int colour);
