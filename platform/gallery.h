// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery: a picture the child coloured is kept when the child leaves it. The program takes
// the picture after each colouring action and keeps the last one taken when it moves on. Neither
// is a step: both may run while the program ends.
#pragma once

#include <string>

void takePicture(char letter);  // the picture area as shown now, as the letter's picture
void keepPicture();             // the last picture taken goes to the gallery, once

// Added (children): the child playing now ("" when no class is set up). Their pictures are kept
// in a folder of their own and their prints carry their name.
void setChildPlaying(const std::string& name);
const std::string& childPlaying();
