// SPDX-License-Identifier: GPL-3.0-or-later
// A browser's key press as the PC keyboard reports it: KeyboardEvent.code names where the key
// sits, KeyboardEvent.key what the layout typed. Plain C++, so that it is tested natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard_machine.h"

namespace platform {

struct BrowserKey {
  std::string_view code;  // KeyboardEvent.code: "KeyA", "Numpad4", "ArrowLeft"
  std::string_view key;   // KeyboardEvent.key: "a", "A", "4", "ArrowLeft", "Enter"
  uint16_t modifiers;     // KeyModifier bits: Shift, Ctrl, Alt, Num Lock, Caps Lock
  bool meta;              // the Cmd or Windows key is held
};

// The key position (USB HID usage) of a KeyboardEvent.code; nothing for codes it does not know.
std::optional<uint16_t> keyPositionOf(std::string_view code);

// The press as a PC key; nothing for presses the program does not get (the browser's full-screen
// key, Cmd combinations, keys a PC keyboard does not have).
std::optional<PcKey> pcKeyOf(const BrowserKey& key);

// Whether the browser keeps its own use of the press: F11, F12 and the Ctrl, Alt and Cmd
// combinations are its shortcuts.
bool browserKeeps(const BrowserKey& key);

// Alt+Enter switches full screen, as on the desktop.
bool isFullScreenKey(const BrowserKey& key);

}  // namespace platform
