// SPDX-License-Identifier: GPL-3.0-or-later
// The step boundary, the backend in use, and the machine's reset and end.
#include "platform/machine.h"

#include <chrono>
#include <cmath>
#include <memory>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/keyboard_machine.h"
#include "platform/mouse_machine.h"
#include "platform/pointer_play_machine.h"
#include "platform/printer_machine.h"
#include "platform/sound_machine.h"

using namespace platform;

namespace {
Backend* current = nullptr;
bool busy = false;
int inputsSinceEndRequest = -1;  // -1: no grown-up's Esc taken

// The screen and the pointer as the farewell found them, for a platform that keeps the program.
struct Farewell {
  Display screen;
  int pointerLevel;
};
std::unique_ptr<Farewell> farewell;
}  // namespace

void platform::installBackend(Backend& b) { current = &b; }

double platform::Backend::steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double platform::Backend::wallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

PictureKeeper& platform::Backend::gallery() {
  static PictureKeeper none;
  return none;
}

KeptText& platform::Backend::printRecord() {
  static KeptText none;
  return none;
}

Backend& platform::backend() {
  if (current == nullptr) throw CallingError{"no backend is installed"};
  return *current;
}

void platform::resetMachine() {
  resetDisplay();
  resetKeyboard();
  resetMouse(true);
  resetSound();
  resetPrinter();
  resetGallery();
  resetPointerPlay();
  busy = false;
  inputsSinceEndRequest = -1;
  farewell.reset();
}

// Every service starts here: input that has arrived reaches the machine (and the visible page is
// presented when due), then the handlers of hot keys pressed so far run.
void platform::stepBoundary() {
  backend().pump();
  runPendingHotKeys();
}

void platform::noteWork() { busy = true; }

// Changed: a poll that finds nothing after no work lets the backend rest, so an idle program costs
// almost nothing. A print that tests Esc before every byte finds no key thousands of times: an
// open print job is work, so the backend does not rest on those polls.
void platform::noteEmptyPoll(Poll poll) {
  const bool wasBusy = busy || printJobOpen();
  busy = false;
  // Added (scan): the pointer steps while the program waits. The scan reads the clock before the
  // rest, so that the backend rests only until its next step, also when no event comes.
  scanWhenDue();
  backend().idlePoll(wasBusy, poll);
}

void platform::noteInputTaken(bool endRequest) {
  if (endRequest)
    inputsSinceEndRequest = 0;
  else if (inputsSinceEndRequest >= 0)
    ++inputsSinceEndRequest;
}

bool platform::endRequestTaken() { return inputsSinceEndRequest >= 0 && inputsSinceEndRequest <= 1; }

void beginFarewell() {
  stepBoundary();
  farewell = std::make_unique<Farewell>(Farewell{display, mouseDriver.level});
}

// A platform that keeps the program (a kiosk) puts back what the farewell found, so that the
// child is back at the picture as after the panel's about box.
void endProgram(int exitCode) {
  if (backend().endAllowed()) throw ProgramEnded{exitCode};
  if (!farewell) return;
  const uint64_t changes = display.visibleChanges;
  display = farewell->screen;
  display.visibleChanges = changes + 1;
  mouseDriver.level = farewell->pointerLevel;
  farewell.reset();
}

void platform::callingError(const char* operation, const std::string& what) {
  throw CallingError{std::string(operation) + ": " + what};
}

int platform::roundHalfEven(double value) {
  if (value >= -1e6 && value <= 1e6) {
    const int whole = int(value);
    return whole == value ? whole : int(std::nearbyint(value));  // whole values are the common case
  }
  return value > 1e6 ? 1000000 : -1000000;  // NaN and huge values land far off the screen
}
