// SPDX-License-Identifier: GPL-3.0-or-later
// How the program ends: a normal end unwinds to the entry with its exit code; a call that no
// correct caller makes stops the program with a message naming the operation. A platform may
// keep the program running (a kiosk): then the end returns, and the program carries on.
#pragma once

#include <string>

struct ProgramEnded {
  int exitCode;
};

struct CallingError {
  std::string message;
};

// The program's farewell begins: where the platform keeps the program running, its end returns
// to the screen and the pointer as they are now.
void beginFarewell();
// Ends the program with this exit code; where the platform keeps it running, it returns with
// everything since the farewell began undone.
void endProgram(int exitCode);
