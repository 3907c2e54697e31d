// The printer channel's column count and line width, in front of the backend's sink.
#include "platform/printer.h"

#include "platform/machine.h"
#include "platform/printer_machine.h"

namespace {

struct Channel {
  int width = 80;
  int column = 0;  // printable bytes since the last line end
  std::string pending;
  bool jobOpen = false;  // bytes went out since the print began and it has not finished
};

Channel channel;

void flush() {
  if (channel.pending.empty()) return;
  PrinterSink& sink = backend().printer();
  const bool accepted = sink.send(reinterpret_cast<const uint8_t*>(channel.pending.data()), channel.pending.size());
  channel.pending.clear();
  channel.jobOpen = accepted;  // a refused print is over
  if (!accepted) throw PrinterFault{sink.condition()};
  noteWork();
}

void lineEnd() {
  channel.pending += "\r\n";
  channel.column = 0;
}

void put(char byte) {
  channel.pending += byte;
  if (static_cast<unsigned char>(byte) < 32) return;
  if (++channel.column == channel.width && channel.width != 255) lineEnd();
}

}  // namespace

void resetPrinter() { channel = Channel{}; }

// Changed: a print under way is work, so the polls of its Esc tests never let the machine rest.
bool printJobOpen() { return channel.jobOpen; }

void printerWrite(const std::string& bytes) {
  stepBoundary();
  for (char byte : bytes) put(byte);
  flush();
}

void printerLine(const std::string& text) {
  stepBoundary();
  for (char byte : text) {
    put(byte);
    if (byte == '\r') {
      channel.pending += '\n';
      channel.column = 0;
    }
  }
  lineEnd();
  flush();
}

void printerTab(double column) {
  stepBoundary();
  int target = roundHalfEven(column);
  if (target < 1) callingError("printerTab", "column is below 1");
  target = (target - 1) % channel.width;
  if (channel.column > target) lineEnd();
  while (channel.column < target) put(' ');
  flush();
}

void setPrinterWidth(double width) {
  stepBoundary();
  const int n = roundHalfEven(width);
  if (n < 1 || n > 255) callingError("setPrinterWidth", "width is not 1-255");
  channel.width = n;
}

void finishPrintJob() {
  stepBoundary();
  PrinterSink& sink = backend().printer();
  channel.jobOpen = false;
  if (!sink.finishJob()) throw PrinterFault{sink.condition()};
}
