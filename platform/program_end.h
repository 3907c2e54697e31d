// How the program ends: a normal end unwinds to the entry with its exit code; a call that no
// correct caller makes stops the program with a message naming the operation.
#pragma once

#include <string>

struct ProgramEnded {
  int exitCode;
};

struct CallingError {
  std::string message;
};

// Ends the program with this exit code.
[[noreturn]] void endProgram(int exitCode);
