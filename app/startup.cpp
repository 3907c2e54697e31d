// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: buffers, picture kit and screen, the mascot screen with its pause, the
// title screen and its wait for a key, the first puzzle, then the main loop.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/program.h"
#include "app/shell.h"
#include "colouring/colouring.h"
#include "platform/services.h"
#include "puzzle/puzzle.h"
#include "screens/screens.h"
#include "settings/class_list.h"
#include "settings/options.h"
#include "state/program_state.h"

// Entry steps 1 to 3 on fresh fields: the buffers, then the picture kit.
void CreateProgramState() {
  State = ProgramState{};
  Kit = PictureKit{};
  Mouse = MouseRegisters{};
  State.AreaSave = PixelBlock(58800);
  State.UndoSave = PixelBlock(58800);
  State.LabelBuffer = PixelBlock(140);
  State.DotTable.fill(0);
  State.LabelPos.fill(0);
  Kit.KitWorkBuffer.assign(10001, 0);
  State.HelpSave = PixelBlock(58800);
  initPictureKit(1, 5, 640, 350);
  Kit.DisplayType = 5;
  Kit.PictureHeader.assign(401, 0);
  Kit.KitStatus = -999;
  State.LoadPage = 0;
}

void SetInitialValues() {
  State.CurrentLetter = 65;
  State.PaintColour = 15;
  State.Running = 1;
  State.NumberLabels = 1;
  State.PuzzleFinished = 0;
  setPages(0, 0);
  mouseReset();
  mouseRangeX();
  mouseRangeY();
  mouseSetPosition();
  mouseHide();
}

namespace {

// Changed: a translation longer than the rest of its row is cut there; it ran on over the moose.
void PrintCut(int row, int column, const std::string& text) {
  printAt(row, column, paddedText(0, text, std::min(textCells(text), 81 - column)));
}

void StartupPause() {
  setPages(0, 0);
  // TRANSLATORS: beside the moose while Zinnaby starts, at most 26 and 24 characters.
  PrintCut(2, 55, translated("ZINNABY Version 3.0"));
  PrintCut(3, 57, translated("by Ivo Pardle"));
  // TRANSLATORS: on the top line while Zinnaby starts; Bix is the moose's name. At most 77
  // characters.
  PrintCut(1, 1, "   " + translated("Bix the Moose says, \" Just a minute please... \""));
  const double start = std::floor(secondsSinceMidnight());
  for (;;) {
    // Changed: the pause ends even when it spans midnight.
    if (secondsBetween(start, std::floor(secondsSinceMidnight())) >= 10) break;
  }
}

void SetInitialState() {
  SetInitialValues();
  StartupPause();
}

// Added (children): the names screen until a child chooses their name; its Exit is the program's.
void ChooseChildToPlay(const std::vector<std::string>& names) {
  for (;;) {
    const int chosen = ChooseChild(names);
    if (chosen >= 0) return setChildPlaying(names[size_t(chosen)]);
    ExitProgram();  // returns where the platform keeps the program running
  }
}

// The title screen, its wait for a key, the first puzzle, then the main loop.
void PlayFromTitle() {
  setPages(0, 0);
  State.PictureFile = "startup.pcx";
  showPicture(State.PictureFile, State.LoadPage);
  WriteTitleWords();
  drawBox(Frame.left, Frame.top, Frame.right, Frame.bottom, 0);
  // Kept: only a key ends the title wait. The mouse driver counts a click made meanwhile, and the
  // first pass of the main loop dispatches it wherever the pointer then is.
  // Changed: a tap ends it too, taken as the key is: a tablet has no keys.
  // Added (young, keyboard-play, scan): so does a click.
  do {
    State.StartKey = readKey();
  } while (State.StartKey.empty() && !answerTaken(options().clickAnswers()));
  FillDotTable();
  DrawDots();
  for (int i = 0; i < 3; ++i) mouseShow();
  MainLoop();
  // MainLoop returns only if Running becomes 0, which no step makes it: this is never reached,
  // and stays as the program's own structure has it.
  ExitProgram();
}

void ProgramEntry() {
  CreateProgramState();
  initScreen();
  State.PictureFile = "bix.pcc";
  showPicture(State.PictureFile, State.LoadPage);
  SetInitialState();
  const ClassList children = readClass(options().children);
  for (const std::string& problem : children.problems) std::fprintf(stderr, "zinnaby: %s\n", problem.c_str());
  if (children.names.empty()) return PlayFromTitle();
  for (;;) {
    // Added (children): each child starts afresh from the names screen, as the first did.
    ChooseChildToPlay(children.names);
    try {
      PlayFromTitle();
    } catch (const ChildLeaves&) {
      State.PencilOn = 0;
      State.DotsReached = 0;
      State.LastClickLetter = 0;
      SetInitialValues();
    }
  }
}

}  // namespace

int RunProgram() {
  try {
    ProgramEntry();
  } catch (const ProgramEnded& end) {
    KeepColouredPicture();  // Changed: the gallery keeps the picture however the program ends
    return end.exitCode;
  } catch (const CallingError& error) {
    std::fprintf(stderr, "zinnaby: %s\n", error.message.c_str());
    return 70;
  }
  return 0;
}
