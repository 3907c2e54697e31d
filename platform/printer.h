// The printer channel: raw bytes, text lines with line ends, tabs, and an automatic line end at
// the line width.
#pragma once

#include <string>

// Thrown by the channel when the printer does not accept data; names the condition.
struct PrinterFault {
  std::string condition;
};

void printerWrite(const std::string& bytes);  // exactly these bytes
void printerLine(const std::string& text);    // each CR gets an LF; then CR LF
void printerTab(double column);               // blanks up to the column
void setPrinterWidth(double width);           // 1-255; 255 = no automatic line ends
void finishPrintJob();                        // the print so far is one job for the printer
