// SPDX-License-Identifier: GPL-3.0-or-later
// What ends the desktop program from outside, and the status it then ends with: a signal that
// ends a program by default (hang-up, interrupt, quit, terminate), or the window system going
// away. Either is noted and the program ends at its next step, so the gallery keeps the picture.
#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// From now on the ending signals are noted instead of ending the program at once.
void watchEndingSignals();
// The window system's connection of this window: losing it is noted instead of ending at once.
void watchWindowSystem(SDL_Window* window);
// The signals end the program at once again, as before watchEndingSignals.
void stopWatchingEndingSignals();

// Whether the connection to the window system broke: nothing may wait for its answer then.
bool windowSystemLost();
// The exit status of an end from outside that came (128 + the signal's number, 1 for the window
// system), or none.
std::optional<int> outsideEnd();

}  // namespace platform
