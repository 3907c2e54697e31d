// SPDX-License-Identifier: GPL-3.0-or-later
// What a grown-up set up: the program's options, each at the program's own behaviour unless a
// setting or the command line changed it. The program reads them; the backends' entries set them.
#pragma once

#include <string>

struct Options {
  enum class PrintPage { Screen, Picture };

  bool fullscreen = true;     // full screen, else a window
  bool kiosk = false;         // the lock for a child alone
  std::string pictures;       // the pictures folder; empty: found
  std::string gallery;        // the gallery folder; empty: the desktop's own
  bool galleryOff = false;    // keep no pictures, save no page that cannot be printed
  std::string lang;           // a language code; empty: the environment's
  bool voice = false;         // speak the dots, letters and colours
  bool keepClicks = false;    // a click is tested where it was made, even during a tune
  bool bigTargets = false;    // larger hit squares around the dots
  double hint = 0;            // seconds without a hit before the due dot is shown; 0 never
  bool keyboardPlay = false;  // Tab, Shift+Tab, Space and Enter play
  double scan = 0;            // seconds per step of one-switch scanning; 0 off
  int pointerSize = 1;        // 1, 2 or 3 times the pointer
  bool smoothPencil = false;  // the pencil joins its positions with lines
  bool print = true;          // the print control prints
  PrintPage printPage = PrintPage::Screen;
  int printsPerHour = 0;  // 0: no limit
  bool young = false;     // the preset for the youngest (already applied to the fields above)
  std::string puzzles;    // a teacher's pack: a path or a name; empty: none
  std::string children;   // a class's names, separated by commas; empty: none

  // A mouse click answers the waits a key ends, as a tap does: for the youngest, for keyboard
  // play, and for a switch, which is often a mouse button.
  bool clickAnswers() const { return young || keyboardPlay || scan > 0; }

  bool operator==(const Options&) const = default;
};

// The options in force.
const Options& options();
// Puts options in force (the entries do, before the program starts; tests do between cases).
void setOptions(const Options& options);
