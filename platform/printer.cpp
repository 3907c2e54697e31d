// SPDX-License-Identifier: GPL-3.0-or-later
// The printer channel's column count and line width, in front of the backend's sink. It also
// notes what each print is besides its bytes (the screen it prints, its page header, whether it
// ran to its end), so that a printer with a driver can be given a page instead of the bytes, and
// when each print started, for a grown-up's limit of prints an hour, kept across runs while a
// limit counts them.
#include "platform/printer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <thread>

#include "platform/display.h"
#include "platform/formats/print_record.h"
#include "platform/gallery.h"
#include "platform/gallery_machine.h"
#include "platform/keyboard_machine.h"
#include "platform/machine.h"
#include "platform/mouse_machine.h"
#include "platform/printer_machine.h"

using namespace platform;

namespace {

using namespace std::chrono_literals;

// The longest a finished print waits for the printer's verdict before the program goes on.
constexpr auto VerdictWait = 1s;
// The prints the record keeps: those of the last hour, the span a limit counts over.
constexpr double KeptSeconds = 3600;

struct Channel {
  int width = 80;
  int column = 0;  // printable bytes since the last line end
  std::string pending;
  bool jobOpen = false;   // bytes of a print went out since the last finished job
  bool stopped = false;   // Esc stopped the print under way
  bool inHeader = false;  // no escape code yet: the bytes are the page header's text
  std::string headerText;
  std::unique_ptr<PrintJob> job;  // a whole screen: made only when a print starts
  PrintedPage page = PrintedPage::Screen;
  std::deque<double> started;  // when the prints started, on the steady clock, the oldest gone once asked
  bool keepRecord = false;     // the starts are kept across runs, in the backend's record
  bool recordRead = false;     // the record's starts are among `started`
  bool toldUnread = false, toldUnwritten = false;  // each said once
};

Channel channel;

void tellRecord(bool& told, const std::string& line) {
  if (told) return;
  told = true;
  std::fprintf(stderr, "zinnaby: %s\n", line.c_str());
}

// Changed: the prints of earlier runs count too, read from the record once, on the steady clock
// at the age the wall clock gives them (one from the future, after a clock set back, counts as
// started now). A record that cannot be read is said once; the limit then counts what it can.
void recallKeptStarts() {
  if (!channel.keepRecord || channel.recordRead) return;
  channel.recordRead = true;
  KeptText& kept = backend().printRecord();
  std::string text, problem;
  if (!kept.read(text, problem))
    // TRANSLATORS: %1$s is where the record of prints is, %2$s what is wrong with it.
    return tellRecord(channel.toldUnread, translated("the record of prints %1$s cannot be read (%2$s); the limit "
                                                     "counts the prints of this run",
                                                     {kept.where(), problem}));
  const PrintRecord record = readPrintRecord(text);
  if (record.damagedLine != 0)
    // TRANSLATORS: %1$s is where the record of prints is, %2$s a line number.
    tellRecord(channel.toldUnread, translated("the record of prints %1$s is damaged at line %2$s; the limit counts "
                                              "the prints it can read",
                                              {kept.where(), std::to_string(record.damagedLine)}));
  const double wall = backend().wallSeconds(), steady = backend().steadySeconds();
  for (double started : record.started)
    if (const double age = std::max(0.0, wall - started); age < KeptSeconds) channel.started.push_back(steady - age);
  std::sort(channel.started.begin(), channel.started.end());  // a limit set while running has starts already
}

// The record keeps the last hour's starts, written whole at each one.
void keepStarts() {
  const double wall = backend().wallSeconds(), steady = backend().steadySeconds();
  std::vector<double> kept;
  for (double started : channel.started)
    if (steady - started < KeptSeconds) kept.push_back(wall - (steady - started));
  KeptText& record = backend().printRecord();
  std::string problem;
  if (!record.write(printRecordText(kept), problem))
    // TRANSLATORS: %1$s is where the record of prints is, %2$s why it cannot be written.
    tellRecord(channel.toldUnwritten, translated("the record of prints %1$s cannot be written (%2$s); the limit "
                                                 "counts the prints of this run",
                                                 {record.where(), problem}));
}

// The first bytes of a print go out after the menu has put the picture back: the screen now
// is the one the print shows.
void noteJobBytes() {
  if (!channel.jobOpen) {
    channel.jobOpen = true;
    channel.stopped = false;
    channel.inHeader = true;
    channel.headerText.clear();
    channel.job = std::make_unique<PrintJob>(PrintJob{shownScreen(), {}, false});
    channel.job->colouringSheet = channel.page == PrintedPage::ColouringSheet;
    recallKeptStarts();
    channel.started.push_back(backend().steadySeconds());
    if (channel.keepRecord) keepStarts();
  }
  if (!channel.inHeader) return;
  const size_t escape = channel.pending.find('\x1b');
  channel.headerText += channel.pending.substr(0, escape);
  if (escape != std::string::npos) channel.inHeader = false;
}

std::vector<std::string> headerLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const size_t first = text.find_first_not_of(' ', start);
    if (first < end) lines.push_back(text.substr(first, text.find_last_not_of(' ', end - 1) + 1 - first));
    start = end + 1;
  }
  return lines;
}

PrintJob takeJob(char letter) {
  PrintJob job = channel.job ? std::move(*channel.job) : PrintJob{};
  job.header = headerLines(channel.headerText);
  job.finished = !channel.stopped;
  job.letter = letter;
  job.child = childPlaying();
  channel.jobOpen = false;
  channel.stopped = false;
  channel.job.reset();
  return job;
}

void flush() {
  if (channel.pending.empty()) return;
  noteJobBytes();
  PrinterSink& sink = backend().printer();
  const bool accepted = sink.send(reinterpret_cast<const uint8_t*>(channel.pending.data()), channel.pending.size());
  channel.pending.clear();
  if (!accepted) {
    channel.jobOpen = false;
    throw sink.refusal();
  }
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

bool inputWaiting() { return keyWaiting() || mouseDriver.releases[0] > 0; }

// A job on its way: the window keeps answering while the printer's verdict is awaited, and a
// key or click ends the wait at once; a later verdict comes through laterPrinterRefusal.
void awaitVerdict(PrinterSink& sink) {
  const auto giveUp = std::chrono::steady_clock::now() + VerdictWait;
  while (sink.jobOnItsWay() && !inputWaiting() && std::chrono::steady_clock::now() < giveUp) {
    noteEmptyPoll(Poll::PrinterVerdict);
    std::this_thread::sleep_for(1ms);  // real time passes on a virtual clock too
    stepBoundary();
  }
}

}  // namespace

PageDocument platform::printedPage(const PrintJob& job, const Paper& paper) {
  if (!job.colouringSheet) return makePageDocument(job.screen, job.header, paper);
  return makeColouringSheet(job.screen, {GalleryLeft, GalleryTop, GalleryRight, GalleryBottom}, job.letter, job.child,
                            paper);
}

void platform::resetPrinter() { channel = Channel{}; }

// Changed: a print under way is work, so the polls of its Esc tests never let the machine rest.
bool platform::printJobOpen() { return channel.jobOpen; }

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

void stopPrintJob() {
  stepBoundary();
  channel.stopped = true;
}

void finishPrintJob(char letter) {
  stepBoundary();
  PrinterSink& sink = backend().printer();
  if (!sink.finishJob(takeJob(letter))) throw sink.refusal();
  awaitVerdict(sink);
  if (auto fault = sink.laterRefusal()) throw *fault;
}

std::vector<std::string> laterPrinterRefusal() {
  stepBoundary();
  auto fault = backend().printer().laterRefusal();
  return fault ? fault->message : std::vector<std::string>{};
}

std::string printDelivered() {
  stepBoundary();
  return backend().printer().delivered();
}

PrintStarts printsStartedWithin(double seconds) {
  stepBoundary();
  recallKeptStarts();
  std::deque<double>& started = channel.started;
  const double now = backend().steadySeconds();
  while (!started.empty() && started.front() <= now - seconds) started.pop_front();
  return {started, now};
}

void platform::choosePrintedPage(PrintedPage page) { channel.page = page; }

void platform::keepPrintRecord(bool keep) { channel.keepRecord = keep; }
