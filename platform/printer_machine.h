// SPDX-License-Identifier: GPL-3.0-or-later
// The printer channel as the machine sees it: its reset, and whether a print is under way.
#pragma once

namespace platform {

void resetPrinter();  // width 80, column 0, no print under way, the whole screen for a driver

// What a printer with a driver gets of each print: the whole screen with its header, or the
// picture area alone as a colouring sheet.
enum class PrintedPage { Screen, ColouringSheet };
void choosePrintedPage(PrintedPage page);
// Whether a print has sent bytes and not finished: its waits for Esc are work, not idling.
bool printJobOpen();
// Whether the prints' starts are kept in the backend's record across runs, and those of earlier
// runs count (a limit of prints an hour is set); the record is read at the first print or ask.
void keepPrintRecord(bool keep);

}  // namespace platform
