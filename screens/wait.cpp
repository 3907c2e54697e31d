// SPDX-License-Identifier: GPL-3.0-or-later
// The wait shared by the boxes: it ends on a left-button release or on any key that is not a
// hot key, and leaves the position of the last release in MouseX and MouseY.
#include "platform/services.h"
#include "screens/screens.h"

void WaitClickOrKey() {
  for (;;) {
    mouseReleaseCount();
    if (Mouse.MouseButtons != 0) return;
    if (!readKey().empty()) return;
  }
}
