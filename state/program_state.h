// SPDX-License-Identifier: GPL-3.0-or-later
// The program's global state: every field the procedures read and write in place, the saved
// pixel blocks, and the dot table. Numbers hold whole values, flags 0 or 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen.h"
#include "state/panel_layout.h"

struct ProgramState {
  int CurrentLetter = 0;    // 65 (A) .. 90 (Z)
  int PaintColour = 0;      // crayon colour of fills and of the colour indicator
  int PencilOn = 0;         // 1 = picture clicks draw with the pencil
  int SoundOff = 0;         // 1 = the dot tunes are silent
  int NumberLabels = 0;     // 1 = dots labelled 1, 2, 3; 0 = a, b, c
  int PuzzleFinished = 0;   // 1 = picture clicks colour
  int DotsReached = 0;      // the last dot reached
  int LastClickLetter = 0;  // CurrentLetter at the previous puzzle click; 0 after a key selection
  int ReloadPicture = 0;    // 1 = the main loop shows the letter's picture next
  int LoadPage = 0;         // page the picture files are shown on
  // The main loop runs while it is not 0. Start-up sets it to 1 and no step clears it: the
  // program ends only through ExitProgram.
  int Running = 0;
  std::string KeyText;      // the key the main loop read, or the letter an arrow hot key chose
  std::string PictureFile;  // the picture file to show next
  std::string StartKey;     // the key that ended the title wait; the state table names it, nothing reads it
  int PictureColoured = 0;  // Changed (added): 1 = filled or stroked since the picture appeared; the gallery keeps it
  int LabelsDrawn = 0;      // added: NumberLabels as the dots were last drawn, the labels a voice says
  // Added for the hint: the dot it waits on (0: a puzzle drawn since, none yet), since when
  // (seconds after midnight).
  int HintDot = 0;
  double HintSince = 0;
  int PackPuzzle = 0;        // added (puzzles): 1 = DotTable holds the current letter's teacher's puzzle
  int PrinterMenuShown = 0;  // added: 1 while the printer menu waits, for the targets of keyboard play and the scan
  int ScanInPanel = 0;       // added: 1 while the scan's ring goes round the panel's controls, a group a press opened

  PixelBlock AreaSave;                  // the picture area under a box, or a freshly loaded picture
  PixelBlock UndoSave;                  // the picture area before the last colouring action
  PixelBlock LabelBuffer;               // one dot label
  PixelBlock HelpSave;                  // Changed: the help box keeps what it covers apart from AreaSave
  std::array<int16_t, 101> DotTable{};  // dot k at elements 2k-1 (x) and 2k (y)
  std::array<int16_t, 3> LabelPos{};    // elements 1, 2: corner of the label being drawn
};

extern ProgramState State;
