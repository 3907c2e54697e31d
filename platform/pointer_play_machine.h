// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play and scanning as the keyboard, the mouse driver and the polls meet them (see
// pointer_play.h).
#pragma once

#include "platform/keyboard_machine.h"

namespace platform {

// A press of Tab or Shift+Tab while they move the pointer (counted, the step pending), or of Space
// or Enter while they click (the click made); true when the press is taken so.
bool playKeyPressed(const PcKey& key);
// The mouse button a press or release counts as: every button is the left one while scanning.
int switchButton(int button);
// Where a mouse button's event says the mouse is: the pointer goes there, except while scanning,
// when the switch clicks where the ring is, wherever the mouse that makes the switch lies.
void pointerAtButton(int x, int y);
// The program took a left click: while scanning, the scan's next step goes on from the target
// chosen, its seconds counted from the program's next wait.
void clickTaken();
// Called by every poll that found nothing: marks the scan's step pending when it is due.
void scanWhenDue();
void resetPointerPlay();

}  // namespace platform
