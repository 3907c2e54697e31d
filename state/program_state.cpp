// SPDX-License-Identifier: GPL-3.0-or-later
// The one ProgramState of the running program, shared by every procedure.
#include "state/program_state.h"

ProgramState State;
