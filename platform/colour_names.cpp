// The standard sixteen colours by the names children use for them.
#include "platform/colour_names.h"

namespace {

const char* const Names[16] = {"black",     "blue",       "green",     "turquoise",  "red",         "purple",
                               "brown",     "light grey", "dark grey", "light blue", "light green", "light turquoise",
                               "light red", "pink",       "yellow",    "white"};

}  // namespace

std::string colourName(int colour) { return colour >= 0 && colour < 16 ? Names[colour] : ""; }
