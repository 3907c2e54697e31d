// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the one start-up with the browser's own steps.
#include "start/browser.h"

int main() { return startBrowser(); }
