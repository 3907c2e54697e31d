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
void finishPrintJob();                        // the print so far is one job for the printer
// The message of a print handed over earlier that the printer has refused since, once;
// empty when there is none.
std::vector<std::string> laterPrinterRefusal();
