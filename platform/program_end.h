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

// Ends the program with this exit code; where the platform keeps it running, it returns with
// the program's farewell (pointer hidden, screen cleared) undone.
void endProgram(int exitCode);
