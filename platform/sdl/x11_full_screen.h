// Whether the X server's window manager makes a window full screen when asked.
#pragma once

// True only where an EWMH window manager runs and supports the full-screen state; a bare X server
// (a kiosk, an xinit session) or an older window manager leaves the window as it was.
bool x11HonoursFullScreen();
