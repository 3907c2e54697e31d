// The music notation of tunes: T tempo, O octave, L length, P pause, notes A-G with - # +.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/machine.h"

struct TuneSettings {
  int tempo = 120;  // quarter notes per minute
  int octave = 4;
  int length = 4;  // 1/length of a whole note
};

// Turns a tune into notes, updating the settings as its commands do. Throws
// std::invalid_argument naming the fault for a command or value outside the notation.
std::vector<Note> parseTune(const std::string& notation, TuneSettings& settings);

// The frequency of a semitone (0 = C ... 11 = B) in an octave 0-6, in whole hertz.
int noteFrequency(int semitone, int octave);
