// The program shell's procedures: main loop, exit, hot keys, keyboard selection, click dispatch.
#pragma once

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
