// SPDX-License-Identifier: GPL-3.0-or-later
// The six hot keys and the keyboard selection: Esc ends the program, a letter (either case)
// chooses its puzzle, the arrows choose the neighbouring letter through the same selection.
#include "app/shell.h"
#include "colouring/colouring.h"
#include "platform/services.h"
#include "puzzle/puzzle.h"
#include "screens/screens.h"
#include "state/program_state.h"
#include "telling/telling.h"

namespace {

void StepLetter(int step) {
  State.CurrentLetter += step;
  if (State.CurrentLetter > 90) State.CurrentLetter = 65;
  if (State.CurrentLetter < 65) State.CurrentLetter = 90;
  State.KeyText = std::string(1, char(State.CurrentLetter));
  State.PuzzleFinished = 0;
  mouseHide();
  KeySelect();
}

}  // namespace

void ArmHotKeys() {
  defineHotKey(15, CursorBlockKey, 75);
  onHotKey(15, PreviousLetterKey);
  enableHotKey(15);
  defineHotKey(16, CursorBlockKey, 77);
  onHotKey(16, NextLetterKey);
  enableHotKey(16);
  onHotKey(13, NextLetterKey);
  enableHotKey(13);
  onHotKey(12, PreviousLetterKey);
  enableHotKey(12);
  onHotKey(1, HelpKey);
  enableHotKey(1);
  onHotKey(2, SoundKey);
  enableHotKey(2);
}

void NextLetterKey() { StepLetter(+1); }
void PreviousLetterKey() { StepLetter(-1); }

void SoundKey() { State.SoundOff = State.SoundOff == 0 ? 1 : 0; }

void HelpKey() { ShowHelp(); }

void KeySelect() {
  int c = static_cast<unsigned char>(State.KeyText[0]);
  if (c == 27) ExitProgram();
  if (c >= 97 && c <= 122) c += -32;
  if (c >= 65 && c <= 90) {
    KeepColouredPicture();  // Changed: the gallery keeps the picture the child leaves
    State.LastClickLetter = 0;
    State.PuzzleFinished = 0;
    State.CurrentLetter = c;
    printAt(LetterDisplayRow, LetterDisplayColumn, std::string(1, char(State.CurrentLetter)));
    FillDotTable();
    DrawDots();
    AnnounceLetter();
  }
  for (int i = 0; i < 10; ++i) mouseShow();
}

void AnnounceLetter() {
  Announce({Announcement::LetterChosen, std::string(1, char(State.CurrentLetter)), 0, 0, State.SoundOff == 1});
}
