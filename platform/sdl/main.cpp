// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the one start-up with the desktop's own steps.
#include "start/desktop.h"

int main(int argc, char** argv) { return startDesktop(argc, argv); }
