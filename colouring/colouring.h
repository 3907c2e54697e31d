// SPDX-License-Identifier: GPL-3.0-or-later
// The colouring tools on a finished picture: crayon fill, pencil, undo and clear.
#pragma once

void ColourClick();    // a picture click: fill at (MouseX, MouseY), or a pencil stroke
void PencilStroke();   // free-hand 2 x 2 samples until the next left-button release
void UndoColouring();  // the picture area from before the last fill or stroke
void ClearPicture();   // white area; the main loop shows the letter's picture again
// Changed, for the gallery: a coloured picture is kept, as the child last saw it, when it is left.
void NoteColouring();        // a fill or stroke was made: the gallery's copy follows it
void KeepColouredPicture();  // the picture is left: the gallery keeps it if it was coloured
