// Colouring: every fill and stroke first keeps the picture area in UndoSave, so undo puts back
// the picture from before the last action (one copy, no history). Changed: the gallery's copy of
// a coloured picture follows every fill, stroke and undo until the picture is left.
#include "colouring/colouring.h"

#include "platform/services.h"
#include "state/program_state.h"

namespace {

void KeepForUndo() { saveBlock(AreaLeft, AreaTop, AreaRight, AreaBottom, State.UndoSave); }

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
// the sample made then still draws. Fast movement leaves separate squares.
void PencilStroke() {
  mouseHide();
  KeepForUndo();
  mouseShow();
  int StrokeDone = 0;
  while (StrokeDone != 1) {
    mouseReleaseCount();
    if (Mouse.MouseButtons != 0) StrokeDone = 1;
    mouseHide();
    mouseStatus();
    for (int i = Mouse.MouseX - 1; i <= Mouse.MouseX; ++i)
      for (int j = Mouse.MouseY - 1; j <= Mouse.MouseY; ++j)
        if (i >= AreaLeft && i <= AreaRight && j >= AreaTop && j <= AreaBottom) setPixel(i, j, 0);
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
