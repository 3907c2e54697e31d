// SPDX-License-Identifier: GPL-3.0-or-later
// The music notation of tunes: T tempo, O octave, L length, P pause, notes A-G with - # +.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// One note or rest of a tune, as the backend plays it.
struct Note {
  int hz;               // 0 for a rest
  double soundSeconds;  // how long the tone sounds
  double totalSeconds;  // the note's whole length, silence included
};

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
