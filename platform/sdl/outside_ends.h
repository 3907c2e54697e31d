// SPDX-License-Identifier: GPL-3.0-or-later
// What ends the desktop program from outside, and the status it then ends with: a signal that
// ends a program by default (hang-up, interrupt, quit, terminate), or the window system going
// away. Either is noted and the program ends at its next step, so the gallery keeps the picture;
// a program resting until its next event is woken for it.
#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// From now on the ending signals are noted instead of ending the program at once.
void watchEndingSignals();
// The window system's connection of this window: losing it is noted instead of ending at once.
// Its descriptor, for a rest to wait on (-1 for a window system other than X).
int watchWindowSystem(SDL_Window* window);
// The signals end the program at once again, as before watchEndingSignals.
void stopWatchingEndingSignals();

// Ends the backend's rest, from any thread and from a signal handler: a byte down a pipe that
// the rest waits on beside the window system's connection. An ending signal calls it itself.
void wakeTheWait();
// The pipe's end that a rest waits on, and taking what came down it.
int wakeDescriptor();
void takeWakes();

// Whether the connection to the window system broke: nothing may wait for its answer then.
bool windowSystemLost();
// The exit status of an end from outside that came (128 + the signal's number, 1 for the window
// system), or none.
std::optional<int> outsideEnd();

}  // namespace platform
