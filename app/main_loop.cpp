// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop: the letter's picture when asked for, a key, the hot keys, a click (and, changed,
// a print refused after it was handed over). Its polls let the processor rest when they find
// nothing, so the idle program costs almost nothing.
#include "app/shell.h"
#include "colouring/colouring.h"
#include "platform/services.h"
#include "printing/printing.h"
#include "puzzle/puzzle.h"
#include "screens/screens.h"
#include "settings/options.h"
#include "state/program_state.h"

// Running is 1 from start-up on and no step clears it: the loop ends only through ExitProgram,
// which unwinds out of it.
void MainLoop() {
  while (State.Running != 0) {
    if (State.ReloadPicture == 1) {
      State.ReloadPicture = 0;
      State.PictureFile = std::string(1, char(State.CurrentLetter)) + ".pcc";
      ShowLetterPicture();
    }
    ReportLaterPrint();  // Changed: a print refused or delivered after it was handed over says so here
    State.KeyText = readKey();
    // Changed: no hot-key handler runs between this read and the test, since the step boundaries
    // are the services; the letter an arrow chose is never selected a second time here.
    if (!State.KeyText.empty()) KeySelect();
    ArmHotKeys();
    ArmPlayKeys();  // Added (keyboard-play, scan): their keys and steps, when they are on
    mouseReleaseCount();
    if (Mouse.MouseButtons != 0) DispatchClick();
    if (options().hint > 0) ShowHint();  // Added (hint): the ring, while nothing covers the puzzle
  }
}

// Decodes the picture off screen on page 1 and copies it into the frame in one piece.
void ShowLetterPicture() {
  mouseHide();
  State.LoadPage = 1;
  if (State.PackPuzzle == 1)
    showPackPicture(State.CurrentLetter, State.LoadPage);  // Added (puzzles): the teacher's picture
  else
    showPicture(State.PictureFile, State.LoadPage);
  setPages(1, 0);
  saveBlock(0, 0, LetterPictureWidth - 1, LetterPictureHeight - 1, State.AreaSave);
  setPages(0, 0);
  restoreBlock(Frame.left, Frame.top, State.AreaSave, BlockCopy);
  drawBox(Frame.left, Frame.top, Frame.right, Frame.bottom, 0);
  State.LoadPage = 0;
  mouseShow();
  State.PictureColoured = 0;  // Changed: the picture has appeared, nothing is coloured on it yet
}

// A platform that keeps the program running (a kiosk) turns the end into a return, with the
// picture back as the about box left it; the caller then carries on as after the panel's box.
void ExitProgram() {
  KeepColouredPicture();  // Changed: the gallery keeps the picture the child leaves
  if (!childPlaying().empty()) {
    setChildPlaying("");  // Added (children): the child leaves for the names screen
    throw ChildLeaves{};
  }
  ShowAbout();
  beginFarewell();  // Changed: a kiosk comes back to the picture from here
  mouseHide();
  clearScreen();
  endProgram(0);
}
