// SPDX-License-Identifier: GPL-3.0-or-later
// Added for keyboard play and one-switch scanning: the pointer moved by keys or by itself, and a
// click from a key or a switch. The program names the procedures that take the pointer to its
// next target; the platform traps the keys, keeps the scan's time and makes the clicks. Nothing
// of this is in force until the program asks for it.
#pragma once

#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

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
// Keyboard play and the scan are off again, as before anything asked for them: Tab, Space and
// Enter reach readKey, and no step comes.
void offPointerPlay();
// Moves the pointer to (x, y), held to the driver's ranges.
void pointTo(int x, int y);
// The target `steps` on from the one the pointer is on, round the end; from anywhere else, or
// with `fromFirst`, a step on goes to the first target (and one back to the last).
ScreenPoint nextTarget(const std::vector<ScreenPoint>& targets, int steps, bool fromFirst);
