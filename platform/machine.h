// SPDX-License-Identifier: GPL-3.0-or-later
// The machine behind the platform services: the backend that presents pixels, makes sound,
// reads devices and keeps time, and the step boundary every service passes through.
// Backends and the platform's own files include this; the program's folders never do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/page_document.h"
#include "platform/formats/shown_screen.h"
#include "platform/formats/tune.h"
#include "platform/gallery_machine.h"
#include "platform/kept_text.h"
#include "platform/printer.h"
#include "platform/program_end.h"
#include "platform/speech.h"
#include "platform/translation.h"

namespace platform {

// What a print was besides its bytes, as the printer channel saw it go out.
struct PrintJob {
  ShownScreen screen;               // the screen when its first byte went out
  std::vector<std::string> header;  // the text lines before its first escape code (the page header)
  bool finished = false;            // ran to its end; false when Esc stopped it
  char letter = 'A';                // the letter whose picture it prints
  std::string child{};              // the child who printed it, in a class; "" otherwise
  bool colouringSheet = false;      // print-page = picture: a driver gets the picture area alone
};

// The page a printer with a driver gets for this print on this paper: the whole screen with its
// header, or the colouring sheet of the picture area.
PageDocument printedPage(const PrintJob& job, const Paper& paper);

// Where printer bytes go. A sink that refuses data names the condition.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // Sends bytes of the current print; false when the printer does not accept them.
  virtual bool send(const uint8_t* data, size_t size) = 0;
  // Hands the current print over as one job; false when it was refused at once.
  virtual bool finishJob(const PrintJob&) { return true; }
  // True while a job handed over is still on its way to the printer.
  virtual bool jobOnItsWay() { return false; }
  // A refusal of a job handed over earlier that came since, once.
  virtual std::optional<PrinterFault> laterRefusal() { return std::nullopt; }
  // The line saying that a job handed over has reached its printer since, once; empty when none has.
  virtual std::string delivered() { return ""; }
  // The condition of the last refusal: "Device fault", "Out of paper" or "Device timeout".
  virtual std::string condition() const { return translatable("Device fault"); }
  // The last refusal with the lines that say it, in the program's language.
  virtual PrinterFault refusal() const {
    return {condition(), {translated("The printer does not answer:"), translated(condition())}};
  }
};

// What a poll that found nothing looked at.
enum class Poll { Keys, Buttons, Clock, PrinterVerdict };

class Backend {
 public:
  virtual ~Backend() = default;
  // Delivers input that has arrived to the machine and presents the visible page when due.
  virtual void pump() = 0;
  // A poll of this kind found nothing; `busy` says whether the program did real work since the last one.
  virtual void idlePoll(bool busy, Poll poll) = 0;
  // The time of day in seconds since midnight.
  virtual double timeOfDay() = 0;
  // Seconds on a clock that only goes forward, whatever the time of day does (midnight, a clock set).
  virtual double steadySeconds();
  // Seconds since 1970 on the wall clock, for what is kept from one run to the next.
  virtual double wallSeconds();
  // Plays a tune and returns when it has sounded, recording input meanwhile.
  virtual void playNotes(const std::vector<Note>& notes, const std::string& notation) = 0;
  // Starts a tone and returns at once.
  virtual void beep(int hz, int ticks) = 0;
  virtual PrinterSink& printer() = 0;
  // Where the gallery's pictures go; this one keeps none.
  virtual PictureKeeper& gallery();
  // Where the times of the last hour's prints are kept across runs; this one keeps none.
  virtual KeptText& printRecord();
  // Says a word, or shows a sentence to a screen reader, without holding the program.
  virtual void say(const SpokenWord&) {}
  virtual void tellScreenReader(const std::string&) {}
  // Whether the program may end now; a kiosk keeps it running unless a grown-up asked.
  virtual bool endAllowed() { return true; }
  // Returns once a picture file the program is about to read is there: the browser's come after the start.
  virtual void awaitPicture(const std::string&) {}
};

void installBackend(Backend& backend);
Backend& backend();

// A fresh machine: both pages black, initial palette and tune settings, no hot keys, empty
// keyboard queue, mouse driver present and reset, printer width 80.
void resetMachine();

// Runs at the start of every service: pumps the backend, then runs pending hot-key handlers.
void stepBoundary();

// Counts the keys and clicks the program takes; `endRequest` marks the Esc of a grown-up's end.
void noteInputTaken(bool endRequest = false);
// Whether the program took a grown-up's Esc and at most one key or click since (the one that
// closes the about box): the end that follows is the one that was asked for.
bool endRequestTaken();

// Marks that the program did real work (drew, printed) since the last empty poll.
void noteWork();
// Called by a poll that found nothing.
void noteEmptyPoll(Poll poll);

[[noreturn]] void callingError(const char* operation, const std::string& what);

// Rounds a real value to the nearest integer, halves to even, held to a sane range.
int roundHalfEven(double value);

}  // namespace platform
