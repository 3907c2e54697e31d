// SPDX-License-Identifier: GPL-3.0-or-later
// The one start of the desktop program, the browser, the replay tool and the settings window,
// step by step: the settings, the language, the pictures, the backend, the machine, the program.
// Each program says how it takes a step; the order, and what every machine is told, are written here once.
#pragma once

#include <optional>
#include <string>

#include "platform/environment.h"
#include "platform/machine.h"
#include "settings/options.h"

// A program's own way of taking each step.
class ProgramStart {
 public:
  virtual ~ProgramStart() = default;
  // The settings, read where this program keeps them; each line that cannot be used is said.
  virtual Options settings() = 0;
  // Where the language comes from when no setting names it.
  virtual platform::Environment environment() { return platform::Environment(); }
  // The folder of the message catalogues, with the chosen language's in it.
  virtual std::string languageFolder(const std::string& language) = 0;
  // An exit status instead of a run, given once the texts are in the language: --help, a bad
  // command line or script.
  virtual std::optional<int> answer() { return std::nullopt; }
  // Enters the folder of the pictures; false, said, when it cannot.
  virtual bool enterPictures(const Options& options) = 0;
  // The backend, opened with the plain values the options give; null, said, when it cannot.
  virtual platform::Backend* openBackend(const Options& options, const std::string& language) = 0;
  // What this program's machine has besides what every machine is told: a printer, a gallery,
  // a script.
  virtual void equip(const Options&) {}
  // Runs the program this start is for (the child's, unless it is another) until it ends; its code.
  virtual int run();
  // The exit status once the program has ended with this code.
  virtual int ended(int exitCode) { return exitCode; }
};

// Takes every step, runs the program, and returns the exit status.
int startProgram(ProgramStart& start);

// Tells the machine what the options ask of it, as plain values; also when the browser puts a
// change in force at once.
void tellMachine(const Options& options);
