// SPDX-License-Identifier: GPL-3.0-or-later
// The click dispatcher: fourteen zones tested in a fixed order, each on its own and each with
// the pointer position as it stands at that test, then the colour indicator repainted.
#include "app/shell.h"
#include "colouring/colouring.h"
#include "platform/services.h"
#include "printing/printing.h"
#include "puzzle/puzzle.h"
#include "screens/screens.h"
#include "settings/options.h"
#include "state/program_state.h"
#include "telling/telling.h"

namespace {

bool Clicked(const Zone& zone) { return InZone(zone, Mouse.MouseX, Mouse.MouseY); }

void ShowLetterDisplay() { printAt(LetterDisplayRow, LetterDisplayColumn, std::string(1, char(State.CurrentLetter))); }

void RedrawPuzzle() {
  KeepColouredPicture();  // Changed: the gallery keeps the picture the child leaves
  FillDotTable();
  DrawDots();
  AnnounceLetter();
  for (int i = 0; i < 10; ++i) mouseShow();
}

// Kept: the panel arrows leave LastClickLetter alone, unlike a selection from the keyboard, so
// with exactly one dot reached the next click is tested against dot 2 of the new letter.
void PreviousLetterArrow() {
  if (--State.CurrentLetter < 65) State.CurrentLetter = 90;
  // Kept: this arrow prints the letter without hiding the pointer first; the next one hides it.
  ShowLetterDisplay();
  RedrawPuzzle();
}

void NextLetterArrow() {
  if (++State.CurrentLetter > 90) State.CurrentLetter = 65;
  mouseHide();
  ShowLetterDisplay();
  mouseShow();
  RedrawPuzzle();
}

void PickCrayon(const CrayonColumn& column) {
  for (int b = 0; b < 7; ++b)
    if (Mouse.MouseY >= CrayonBands[b].top && Mouse.MouseY <= CrayonBands[b].bottom) {
      State.PaintColour = column.firstColour + b;
      Announce({Announcement::CrayonChosen, "", State.PaintColour, 0, State.SoundOff == 1});
    }
}

void TogglePencil() {
  mouseHide();
  const bool on = State.PencilOn == 0;
  State.PencilOn = on ? 1 : 0;
  for (int y : PencilLineRows) drawLine(PencilLineLeft, y, PencilLineRight, y, on ? PencilOnColour : PencilOffLines);
  floodFill(PencilTip.x, PencilTip.y, on ? PencilOnColour : PencilOffTip, 0);
  mouseShow();
  Announce({Announcement::PencilChosen, "", State.PencilOn, 0, State.SoundOff == 1});
}

// Kept: the new label style shows only when the dots are next drawn.
void ChooseLabels(int numberLabels) {
  mouseHide();
  const int abc = numberLabels == 0 ? ChosenColour : NotChosenColour;
  for (const Seed& seed : AbcSeeds) floodFill(seed.x, seed.y, abc, 0);
  floodFill(NumbersSeed.x, NumbersSeed.y, numberLabels == 0 ? NotChosenColour : ChosenColour, 0);
  State.NumberLabels = numberLabels;
  mouseShow();
}

void PictureClick() {
  if (State.PuzzleFinished == 0) ConnectDotClick();
  // Kept: a click that reaches the last dot goes straight on to colour the finished puzzle, so
  // the undo copy then holds the joined puzzle.
  if (State.PuzzleFinished == 1) ColourClick();
}

void PrintClick() {
  // Changed: a grown-up may switch printing off; the print control then only beeps.
  if (!options().print) return beep(1000, 1);
  mouseHide();
  PrintPicture();
  restoreBlock(AreaLeft, AreaTop, State.AreaSave, BlockCopy);
  mouseShow();
  mouseShow();
}

}  // namespace

// Each zone is tested on its own, with the pointer position as it stands at that test.
void DispatchClick() {
  // Added (keep-clicks): the click is tested where it was made, the place the release poll left
  // in MouseX and MouseY, not where the pointer is now.
  if (!options().keepClicks) mouseStatus();
  if (Clicked(ExitZone)) ExitProgram();
  if (Clicked(PreviousLetterZone)) PreviousLetterArrow();
  if (Clicked(NextLetterZone)) NextLetterArrow();
  // Kept: the letter display redraws the puzzle without resetting the count of dots reached.
  if (Clicked(LetterDisplayZone)) RedrawPuzzle();
  for (const CrayonColumn& column : CrayonColumns)
    if (Clicked(column.zone)) PickCrayon(column);
  if (Clicked(PencilZone)) TogglePencil();
  // Kept: the click that closes the about box is tested against the later zones at its own position.
  if (Clicked(AboutZone)) ShowAbout();
  if (Clicked(AbcZone)) ChooseLabels(0);
  if (Clicked(NumbersZone)) ChooseLabels(1);
  if (Clicked(PictureArea)) PictureClick();
  if (Clicked(UndoZone) && State.PuzzleFinished == 1) UndoColouring();
  if (Clicked(ClearZone) && State.PuzzleFinished == 1) ClearPicture();
  if (Clicked(PrintZone)) PrintClick();
  mouseHide();
  floodFill(ColourIndicator.x, ColourIndicator.y, State.PaintColour, 0);
  mouseShow();
}
