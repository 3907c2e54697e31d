// SPDX-License-Identifier: GPL-3.0-or-later
// Rings shown over the visible page for a moment: the hint around the dot that is due, the target
// of a scan. A ring is drawn into the page, so that a shot taken while it shows has it, and the
// pixels under it are put back before any service draws on a page or reads one: no saved block,
// print or gallery picture ever holds it. A ring lifted so stays away until it is shown again.
#pragma once

enum class Ring { Hint, Scan };

// Shows the ring, `radius` pixels across the middle and two pixels thick, round at the 4:3 look,
// around (x, y) in colour 0-15; a ring already shown elsewhere moves. Shown just so, nothing.
void showRing(Ring ring, int x, int y, int radius, int colour);
// The same ring as a rectangle three pixels thick, (left, top)-(right, bottom) its outer edge:
// around a group of controls.
void showBoxRing(Ring ring, int left, int top, int right, int bottom, int colour);
void hideRing(Ring ring);
