// SPDX-License-Identifier: GPL-3.0-or-later
// The record of prints kept from one run to the next, so that a limit of prints an hour holds
// when the program starts again: one print a line, the local time it started with its offset
// from UTC ("2025-06-01 14:03:22 +0200"), for the person who finds the file to read too.
#pragma once

#include <string>
#include <vector>

struct PrintRecord {
  std::vector<double> started;  // seconds since 1970, in the order of the lines
  int damagedLine = 0;          // the first line that could not be read; 0 when none
};

// Reads the lines that are times; a # starts a comment, blank lines are nothing.
PrintRecord readPrintRecord(const std::string& text);

// The record of prints started at these times (seconds since 1970), each in the local time.
std::string printRecordText(const std::vector<double>& started);
