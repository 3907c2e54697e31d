// SPDX-License-Identifier: GPL-3.0-or-later
// Resets the tune settings to tempo 120, octave 4, quarter notes.
#pragma once

namespace platform {

void resetSound();

}  // namespace platform
