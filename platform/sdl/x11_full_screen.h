// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server's window manager is asked: whether it makes a window full screen, to show
// the kiosk's window on every desktop and to give it back the screen; and the X errors that are
// no fault of the program.
#pragma once

#include <SDL.h>

namespace platform {

// True only where an EWMH window manager runs and supports the full-screen state; a bare X server
// (a kiosk, an xinit session) or an older window manager leaves the window as it was.
bool x11HonoursFullScreen();

// Asks the window manager to show this window on every desktop, whichever is shown (X11 only).
void x11ShowOnEveryDesktop(SDL_Window* window);

// Asks the window manager to show this window again wherever it was put: on every desktop once
// more, the bare desktop no longer shown, mapped (out of a minimise), raised and active; false on
// another window system. It never waits for the answer, which a window manager may not give.
bool x11TakeTheScreenBack(SDL_Window* window);

// From now on a message to a window that has gone is no X error that ends the program; called
// before the video starts, so that the window library's own handler passes such errors on to it.
void x11ForgiveMessagesToGoneWindows();

}  // namespace platform
