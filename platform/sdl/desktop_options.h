// The desktop program's command line and environment: full screen or a window, the kiosk lock,
// the pictures folder. One table of options, so that a new one is one more row.
#pragma once

#include <string>
#include <vector>

struct DesktopOptions {
  bool fullScreen = true;
  bool kiosk = false;                         // full screen, locked for a child alone
  int windowWidth = 960, windowHeight = 720;  // the window when not full screen
  std::string pictures;                       // --pictures DIR; empty: found by the program
  bool gallery = true;                        // --no-gallery: keep no pictures, save no page
};

struct DesktopCommand {
  enum Action { Run, Help, Version, BadUsage } action = Run;
  DesktopOptions options;
  std::string problem;  // for BadUsage: what was wrong
};

// Reads the options after the program's name; `environment` looks a variable up (null: unset):
// ZINNABY_WINDOWED=1 or WIDTHxHEIGHT, ZINNABY_KIOSK=1. The command line overrides them.
DesktopCommand parseDesktopCommand(const std::vector<std::string>& arguments,
                                   const char* (*environment)(const char* name));

// The usage text: one line each for the options, as --help prints it.
std::string desktopUsage();
