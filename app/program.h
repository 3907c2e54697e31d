// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry as backends and tools start it.
#pragma once

// Runs the program on the installed backend from a fresh state until it ends; returns the exit
// code (70 after a calling error, with its message on standard error).
int RunProgram();
