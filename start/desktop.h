// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's start, as its main calls it.
#pragma once

// Reads the command line, opens the window on the desktop backend with the system's printers and
// the gallery folder, runs the program, and shuts the window and sound down when it has ended;
// returns the exit status.
int startDesktop(int argc, char** argv);
