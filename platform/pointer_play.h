// SPDX-License-Identifier: GPL-3.0-or-later
// Added for keyboard play and one-switch scanning: the pointer moved by keys or by itself, and a
// click from a key or a switch. The program names the procedures that take the pointer to its
// next target; the platform traps the keys, keeps the scan's time and makes the clicks. Nothing
// of this is in force until the program asks for it.
#pragma once

#include "platform/keyboard.h"

// From now on Tab and Shift+Tab run `step`, as hot keys run, and Space or Enter click where the
// pointer is, instead of reaching readKey.
void onTargetKeys(HotKeyHandler step);
// The targets to go on by since the last call: +1 for each Tab, -1 for each Shift+Tab.
int targetSteps();
// From now on `step` runs every `seconds` while the program waits, first at once, as hot keys
// run; Space, Enter and every mouse button are the switch, a left click where the pointer is.
void onScanStep(double seconds, HotKeyHandler step);
// Whether the switch clicked since the last step: this step goes on from the target chosen.
bool scanClicked();
// Moves the pointer to (x, y), held to the driver's ranges.
void pointTo(int x, int y);
