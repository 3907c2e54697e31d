// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's start, as the page's program's main calls it.
#pragma once

// Reads the settings the browser keeps and its address gives, fetches the texts of its language,
// runs the program on the page's canvas and tells the page how it ended; after the farewell,
// all of it again. Returns the exit code of an end that is not followed by a start.
int startBrowser();
