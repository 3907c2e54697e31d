// SPDX-License-Identifier: GPL-3.0-or-later
// The printer channel: raw bytes, text lines with line ends, tabs, and an automatic line end at
// the line width.
#pragma once

#include <deque>
#include <string>
#include <vector>

// Thrown by the channel when the printer does not accept data: the condition, and the lines
// that say it to a parent.
struct PrinterFault {
  std::string condition;
  std::vector<std::string> message;
};

void printerWrite(const std::string& bytes);  // exactly these bytes
void printerLine(const std::string& text);    // each CR gets an LF; then CR LF
void printerTab(double column);               // blanks up to the column
void setPrinterWidth(double width);           // 1-255; 255 = no automatic line ends
void stopPrintJob();                          // Esc stopped the print: its job is no whole page
void finishPrintJob(char letter);             // the print so far is one job, of this letter's picture
// The message of a print handed over earlier that the printer has refused since, once;
// empty when there is none.
std::vector<std::string> laterPrinterRefusal();
// The line saying that a print handed over has reached its printer, once; empty when none has.
std::string printDelivered();
// When each print of the last `seconds` started, oldest first, and now, in seconds on a clock that
// only goes forward: what a limit of prints an hour counts. A print starts when its first byte
// goes out, one stopped with Esc too.
struct PrintStarts {
  std::deque<double> started;
  double now = 0;
};
PrintStarts printsStartedWithin(double seconds);
