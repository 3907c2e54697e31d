// The click dispatcher: fourteen zones tested in a fixed order, each on its own and each with
// the pointer position as it stands at that test, then the colour indicator repainted.
#include "app/shell.h"
#include "colouring/colouring.h"
#include "platform/services.h"
#include "printing/printing.h"
#include "puzzle/puzzle.h"
#include "screens/screens.h"
#include "state/program_state.h"

namespace {

bool InZone(int left, int right, int top, int bottom) {
  return Mouse.MouseX >= left && Mouse.MouseX <= right && Mouse.MouseY >= top && Mouse.MouseY <= bottom;
}

void ShowLetterDisplay() { printAt(21, 69, std::string(1, char(State.CurrentLetter))); }

void RedrawPuzzle() {
  KeepColouredPicture();
  FillDotTable();
  DrawDots();
  for (int i = 0; i < 10; ++i) mouseShow();
}

// The crayon colour of a y within a column whose first band has colour `first`; 0 between bands.
int CrayonBand(int y, int first) {
  static const int bands[7][2] = {{142, 148}, {160, 166}, {177, 184}, {195, 202}, {213, 220}, {231, 238}, {249, 256}};
  for (int b = 0; b < 7; ++b)
    if (y >= bands[b][0] && y <= bands[b][1]) return first + b;
  return 0;
}

void PickCrayon(int first) {
  const int colour = CrayonBand(Mouse.MouseY, first);
  if (colour != 0) State.PaintColour = colour;
}

void TogglePencil() {
  mouseHide();
  const bool on = State.PencilOn == 0;
  State.PencilOn = on ? 1 : 0;
  drawLine(523, 263, 559, 263, on ? 12 : 0);
  drawLine(523, 265, 559, 265, on ? 12 : 0);
  floodFill(567, 262, on ? 12 : 6, 0);
  mouseShow();
}

void ChooseLabels(int numberLabels) {
  mouseHide();
  const int abc = numberLabels == 0 ? 14 : 15, digits = numberLabels == 0 ? 15 : 14;
  floodFill(196, 326, abc, 0);
  floodFill(209, 324, abc, 0);
  floodFill(208, 329, abc, 0);
  floodFill(183, 320, abc, 0);
  floodFill(247, 320, digits, 0);
  State.NumberLabels = numberLabels;
  mouseShow();
}

}  // namespace

void DispatchClick() {
  mouseStatus();
  if (InZone(479, 617, 304, 326)) ExitProgram();
  // The panel arrows leave LastClickLetter alone, unlike a selection from the keyboard.
  if (InZone(477, 526, 274, 296)) {
    if (--State.CurrentLetter < 65) State.CurrentLetter = 90;
    ShowLetterDisplay();
    RedrawPuzzle();
  }
  if (InZone(570, 616, 274, 296)) {
    if (++State.CurrentLetter > 90) State.CurrentLetter = 65;
    mouseHide();
    ShowLetterDisplay();
    mouseShow();
    RedrawPuzzle();
  }
  if (InZone(533, 563, 274, 296)) RedrawPuzzle();
  if (InZone(488, 535, 142, 256)) PickCrayon(2);
  if (InZone(548, 596, 142, 256)) PickCrayon(9);
  if (InZone(517, 571, 261, 267)) TogglePencil();
  // The click that closes the about box is tested against the later zones at its own position.
  if (InZone(449, 623, 21, 81)) ShowAbout();
  // The new label style shows only when the dots are next drawn.
  if (InZone(183, 244, 320, 334)) ChooseLabels(0);
  if (InZone(247, 308, 320, 334)) ChooseLabels(1);
  if (InZone(AreaLeft, AreaRight, AreaTop, AreaBottom)) {
    if (State.PuzzleFinished == 0) ConnectDotClick();
    // A click that reaches the last dot goes straight on to colour the finished puzzle.
    if (State.PuzzleFinished == 1) ColourClick();
  }
  if (InZone(488, 539, 120, 132) && State.PuzzleFinished == 1) UndoColouring();
  if (InZone(540, 591, 120, 132) && State.PuzzleFinished == 1) ClearPicture();
  if (InZone(476, 616, 97, 113)) {
    mouseHide();
    PrintPicture();
    restoreBlock(28, 23, State.AreaSave, BlockCopy);
    mouseShow();
    mouseShow();
  }
  mouseHide();
  floodFill(538, 137, State.PaintColour, 0);
  mouseShow();
}
