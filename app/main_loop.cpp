// The main loop: the letter's picture when asked for, a key, the hot keys, a click. Its polls
// let the processor rest when they find nothing, so the idle program costs almost nothing.
#include "app/shell.h"
#include "platform/services.h"
#include "screens/screens.h"
#include "state/program_state.h"

void MainLoop() {
  while (State.Running != 0) {
    if (State.ReloadPicture == 1) {
      State.ReloadPicture = 0;
      State.PictureFile = std::string(1, char(State.CurrentLetter)) + ".pcc";
      ShowLetterPicture();
    }
    State.KeyText = readKey();
    // An arrow's handler may set KeyText between the read and the test: its letter is then
    // selected a second time, as it always was.
    if (!State.KeyText.empty()) KeySelect();
    ArmHotKeys();
    mouseReleaseCount();
    if (Mouse.MouseButtons != 0) DispatchClick();
  }
}

// Decodes the picture off screen on page 1 and copies it into the frame in one piece.
void ShowLetterPicture() {
  mouseHide();
  State.LoadPage = 1;
  showPicture(State.PictureFile, State.LoadPage);
  setPages(1, 0);
  saveBlock(0, 0, 402, 286, State.AreaSave);
  setPages(0, 0);
  restoreBlock(27, 22, State.AreaSave, BlockCopy);
  drawBox(27, 22, 430, 308, 0);
  State.LoadPage = 0;
  mouseShow();
}

// A platform that keeps the program running (a kiosk) turns the end into a return, with the
// picture back as the about box left it; the caller then carries on as after the panel's box.
void ExitProgram() {
  ShowAbout();
  mouseHide();
  clearScreen();
  endProgram(0);
}
