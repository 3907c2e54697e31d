// SPDX-License-Identifier: GPL-3.0-or-later
// The options in force, one set for the whole run.
#include "settings/options.h"

namespace {
Options current;
}  // namespace

const Options& options() { return current; }

void setOptions(const Options& options) { current = options; }
