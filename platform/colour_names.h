// The names of the sixteen colours as a child hears them, for the voice and for a screen reader.
#pragma once

#include <string>

// The English name of colour 0-15 ("red", "light blue"); "" for any other number.
std::string colourName(int colour);
