// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop backend is handed by the desktop program's start: plain values, never the
// settings themselves.
#pragma once

#include <string>

namespace platform {

// The window it opens, the pointer it draws, the voice it readies.
struct DesktopOptions {
  std::string title = "Zinnaby";  // the window's, as a window manager shows it
  bool fullScreen = true;
  bool kiosk = false;                         // full screen, locked for a child alone
  int windowWidth = 960, windowHeight = 720;  // the window when not full screen
  int pointerScale = 1;                       // the arrow 1, 2 or 3 times as large
  std::string voiceLanguage;                  // the voice made ready at the start; empty: none
};

}  // namespace platform
