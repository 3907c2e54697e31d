// SPDX-License-Identifier: GPL-3.0-or-later
// The rings as the screen services see them (see rings.h).
#pragma once

namespace platform {

// Puts back the pixels under every ring shown; each stays away until it is shown again.
void liftRings();
// Forgets the rings without touching a page (the display was reset).
void forgetRings();

}  // namespace platform
