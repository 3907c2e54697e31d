// SPDX-License-Identifier: GPL-3.0-or-later
// The program shell's procedures: main loop, exit, hot keys, keyboard selection, click dispatch.
#pragma once

#include <vector>

#include "state/panel_layout.h"

// Start-up's preparation of the state, shared with the tests: entry steps 1 to 3 on fresh fields
// (buffers, picture kit), and SetInitialState's values, pages and mouse without its pause.
void CreateProgramState();
void SetInitialValues();

// Added (children): the child playing leaves, through Exit or Esc, for the names screen.
struct ChildLeaves {};

void MainLoop();
void ShowLetterPicture();
void ExitProgram();  // returns only where the platform keeps the program running

void ArmHotKeys();
void KeySelect();
void NextLetterKey();
void PreviousLetterKey();
void SoundKey();
void HelpKey();

void DispatchClick();

// Added: keyboard play and the scan, armed on every pass of the main loop when their options are
// on; their handlers take the pointer to another target.
void ArmPlayKeys();
std::vector<Seed> PanelTargets();  // the panel's controls, in the order the targets take them
void TargetKey();                  // Tab and Shift+Tab
void ScanStepKey();                // the scan's next step, from the target chosen on

// Tells which letter's puzzle is up now, for a child who cannot read it.
void AnnounceLetter();
