// SPDX-License-Identifier: GPL-3.0-or-later
// The printer channel: raw bytes, text lines with line ends, tabs, and an automatic line end at
// the line width.
#pragma once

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
// With prints-per-hour, the lines saying that printing rests and when it is back, once that many
// prints have started in the last hour; empty while a print may start.
std::vector<std::string> printingRests();
