// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring: every fill and stroke first keeps the picture area in UndoSave, so undo puts back
// the picture from before the last action (one copy, no history). Changed: the gallery's copy of
// a coloured picture follows every fill, stroke and undo until the picture is left.
#include "colouring/colouring.h"

#include <algorithm>
#include <cstdlib>

#include "platform/services.h"
#include "settings/options.h"
#include "state/program_state.h"

namespace {

void KeepForUndo() { saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.UndoSave); }

// One pencil sample: the pixel at (x, y) and its left, upper and upper-left neighbours, each
// only inside the picture area.
void PencilSample(int x, int y) {
  for (int i = x - 1; i <= x; ++i)
    for (int j = y - 1; j <= y; ++j)
      if (i >= AreaLeft && i <= AreaRight && j >= AreaTop && j <= AreaBottom) setPixel(i, j, 0);
}

// Added for smooth-pencil: samples at every pixel step from one position to the next, so that
// the stroke is one line of the same width however far the pointer went between two samples.
void PencilLine(int fromX, int fromY, int toX, int toY) {
  const int steps = std::max({std::abs(toX - fromX), std::abs(toY - fromY), 1});
  for (int i = 0; i <= steps; ++i) PencilSample(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
}

}  // namespace

void ColourClick() {
  if (State.PencilOn != 1) {
    mouseHide();
    KeepForUndo();
    floodFill(Mouse.MouseX, Mouse.MouseY, State.PaintColour, 0);
    mouseShow();
    NoteColouring();
    return;
  }
  PencilStroke();
}

// The stroke follows the pointer with the button up and ends on the next left-button release;
// the sample made then still draws. Fast movement leaves separate squares. Added (smooth-pencil):
// each sample is joined to the one before.
void PencilStroke() {
  mouseHide();
  KeepForUndo();
  mouseShow();
  int StrokeDone = 0;
  int lastX = -1, lastY = -1;  // Added (smooth-pencil): the sample before, none yet
  while (StrokeDone != 1) {
    mouseReleaseCount();
    if (Mouse.MouseButtons != 0) StrokeDone = 1;
    mouseHide();
    mouseStatus();
    if (options().smoothPencil && lastX >= 0)
      PencilLine(lastX, lastY, Mouse.MouseX, Mouse.MouseY);
    else
      PencilSample(Mouse.MouseX, Mouse.MouseY);
    lastX = Mouse.MouseX;
    lastY = Mouse.MouseY;
    mouseShow();
  }
  NoteColouring();
}

// Kept: one undo copy. UndoSave stays as it is: a second undo puts back the same copy, and clear
// keeps it too, so undo after clear brings the coloured picture back over the fresh one.
void UndoColouring() {
  mouseHide();
  restoreBlock(AreaLeft, AreaTop, State.UndoSave, BlockCopy);
  mouseShow();
  if (State.PictureColoured == 1) takePicture(char(State.CurrentLetter));
}

void ClearPicture() {
  KeepColouredPicture();
  mouseHide();
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  mouseShow();
  State.ReloadPicture = 1;
}

void NoteColouring() {
  State.PictureColoured = 1;
  takePicture(char(State.CurrentLetter));
}

void KeepColouredPicture() {
  if (State.PictureColoured == 1) keepPicture();
  State.PictureColoured = 0;
}
