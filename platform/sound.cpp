// SPDX-License-Identifier: GPL-3.0-or-later
// Tunes and beeps: the notation is read here, the backend makes the sound. No handler runs while
// a tune plays: the tune is one step.
#include "platform/sound.h"

#include <stdexcept>

#include "platform/formats/tune.h"
#include "platform/machine.h"
#include "platform/sound_machine.h"

using namespace platform;

namespace {
TuneSettings tuneSettings;
}

void platform::resetSound() { tuneSettings = TuneSettings{}; }

void playTune(const std::string& notation) {
  stepBoundary();
  std::vector<Note> notes;
  try {
    notes = parseTune(notation, tuneSettings);
  } catch (const std::invalid_argument& fault) {
    callingError("playTune", fault.what());
  }
  backend().playNotes(notes, notation);
}

void beep(double frequency, double ticks) {
  stepBoundary();
  const int hz = roundHalfEven(frequency), length = roundHalfEven(ticks);
  if (hz < 37 || hz > 32767 || length < 0) callingError("beep", "frequency or length is out of range");
  backend().beep(hz, length);
}
