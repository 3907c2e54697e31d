// SPDX-License-Identifier: GPL-3.0-or-later
// How backends hand key presses to the machine: one press as the PC keyboard reports it.
#pragma once

#include <cstdint>

#include "platform/keyboard.h"

namespace platform {

struct PcKey {
  uint8_t scanCode;    // set 1
  bool extended;       // arrived with the extended-key prefix (the separate cursor block)
  uint8_t shiftFlags;  // Shift, Ctrl, Alt, Num Lock, Caps Lock as held at the press
  uint8_t character;   // 0 for a key without a character
};

// Examines a press as it happens: consumed as a hot key, or queued for readKey.
void keyPressed(const PcKey& key);
// Queues an Esc that asks the program to end on a grown-up's behalf (see endRequestTaken).
void queueEndRequest();
void resetKeyboard();
// True when a key waits for readKey.
bool keyWaiting();
// Runs the handlers of pending hot keys in press order; the second half of every step boundary.
void runPendingHotKeys();

// Added: keys trapped beyond the 25 hot keys, for keyboard play and scanning (pointer_play.h).
// Each is served as a hot key is: pending, then its handler at a step boundary, held meanwhile.
enum TrappedSlot { TargetStepSlot = 26, ScanStepSlot = 27 };
void trapKey(int slot, HotKeyHandler handler);  // installed and enabled
void markKeyPending(int slot);                  // as a press of it would

}  // namespace platform
