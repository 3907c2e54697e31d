// SPDX-License-Identifier: GPL-3.0-or-later
// The standard sixteen colours by the names children use for them.
#include "platform/colour_names.h"

#include "platform/translation.h"

namespace {

const char* const Names[16] = {
    // TRANSLATORS: this and the next fifteen: the sixteen colours of the crayons, as a child
    // names them; the voice says them.
    translatable("black"),     translatable("blue"),       translatable("green"),       translatable("turquoise"),
    translatable("red"),       translatable("purple"),     translatable("brown"),       translatable("light grey"),
    translatable("dark grey"), translatable("light blue"), translatable("light green"), translatable("light turquoise"),
    translatable("light red"), translatable("pink"),       translatable("yellow"),      translatable("white")};

}  // namespace

std::string colourName(int colour) { return colour >= 0 && colour < 16 ? translated(Names[colour]) : ""; }
