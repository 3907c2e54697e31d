// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard services: keys read without waiting, and hot keys whose handlers run at the
// next step boundary wherever the program is.
#pragma once

#include <cstdint>
#include <string>

using HotKeyHandler = void (*)();

// Shift flags of a key press, as hot-key definitions name them.
enum ShiftFlag : uint8_t {
  ShiftRight = 1,
  ShiftLeft = 2,
  CtrlKey = 4,
  AltKey = 8,
  NumLockOn = 32,
  CapsLockOn = 64,
  CursorBlockKey = 128,  // the scan code arrived with the extended-key prefix
};

std::string readKey();                                            // "", one character, or 0 + scan code
void defineHotKey(double n, double shiftFlags, double scanCode);  // user keys 15-25
void onHotKey(double n, HotKeyHandler handler);                   // keys 1-25
void enableHotKey(double n);                                      // starts trapping key n
void serviceHotKeys();                                            // a step boundary and nothing else
