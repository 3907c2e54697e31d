// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses as a PC keyboard reports them: set-1 scan codes, the extended prefix of
// the separate cursor block, shift flags from the modifier and lock state, the character typed.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard_machine.h"

namespace platform {

// Where a key sits on the keyboard, whatever the layout: USB HID keyboard usage numbers, which
// the window library's scan codes and the browser's key codes both name.
enum KeyPosition : uint16_t {
  KeyA = 0x04,
  KeyB = 0x05,
  KeyC = 0x06,
  KeyQ = 0x14,
  KeyX = 0x1B,
  KeyZ = 0x1D,
  Key1 = 0x1E,
  Key2 = 0x1F,
  Key0 = 0x27,
  KeyReturn = 0x28,
  KeyEscape = 0x29,
  KeyBackspace = 0x2A,
  KeyTab = 0x2B,
  KeySpace = 0x2C,
  KeyMinus = 0x2D,
  KeyEquals = 0x2E,
  KeyLeftBracket = 0x2F,
  KeyRightBracket = 0x30,
  KeyBackslash = 0x31,
  KeyNonUsHash = 0x32,
  KeySemicolon = 0x33,
  KeyApostrophe = 0x34,
  KeyGrave = 0x35,
  KeyComma = 0x36,
  KeyPeriod = 0x37,
  KeySlash = 0x38,
  KeyCapsLock = 0x39,
  KeyF1 = 0x3A,
  KeyF10 = 0x43,
  KeyF11 = 0x44,
  KeyF12 = 0x45,
  KeyInsert = 0x49,
  KeyHome = 0x4A,
  KeyPageUp = 0x4B,
  KeyDelete = 0x4C,
  KeyEnd = 0x4D,
  KeyPageDown = 0x4E,
  KeyRight = 0x4F,
  KeyLeft = 0x50,
  KeyDown = 0x51,
  KeyUp = 0x52,
  KeyNumLock = 0x53,
  KeypadDivide = 0x54,
  KeypadMultiply = 0x55,
  KeypadMinus = 0x56,
  KeypadPlus = 0x57,
  KeypadEnter = 0x58,
  Keypad1 = 0x59,
  Keypad2 = 0x5A,
  Keypad3 = 0x5B,
  Keypad4 = 0x5C,
  Keypad5 = 0x5D,
  Keypad6 = 0x5E,
  Keypad7 = 0x5F,
  Keypad8 = 0x60,
  Keypad9 = 0x61,
  Keypad0 = 0x62,
  KeypadPeriod = 0x63,
  KeyNonUsBackslash = 0x64,
  KeyLeftCtrl = 0xE0,
  KeyLeftShift = 0xE1,
  KeyLeftAlt = 0xE2,
  KeyLeftGui = 0xE3,
  KeyRightCtrl = 0xE4,
};

// Modifiers held and locks on at a press.
enum KeyModifier : uint16_t { ModShift = 1, ModCtrl = 2, ModAlt = 4, ModNumLock = 8, ModCapsLock = 16 };

// The press of the key at `position`, whose unshifted character in the layout is
// `layoutCharacter` (0 for keys without one); none for keys a PC keeps to itself (Shift, Ctrl,
// Alt, the locks) and for keys it does not have.
std::optional<PcKey> pcKeyFor(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers);

// Whether text the system types for this press gives its character: keys that type, without
// Ctrl or Alt, off the keypad.
bool takesTypedText(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers);

// Uses the typed text (UTF-8) as the character when it is one printable ASCII character.
void applyTypedText(PcKey& key, const char* utf8);

}  // namespace platform
