// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the tune notation into notes: equal temperament from the octave-6 table, lengths of
// 240 / (tempo x n) seconds, each note sounding its first seven eighths.
#include "platform/formats/tune.h"

#include <cctype>
#include <cmath>

namespace {

constexpr double OctaveSix[12] = {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};

struct Reader {
  const std::string& text;
  size_t at = 0;

  void skipBlanks() {
    while (at < text.size() && text[at] == ' ') ++at;
  }
  int number(char command, int low, int high) {
    skipBlanks();
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
      throw std::invalid_argument(std::string("'") + command + "' needs a number");
    long value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value <= 100000)
      value = value * 10 + (text[at++] - '0');
    if (value < low || value > high)
      throw std::invalid_argument(std::string("'") + command + "' value " + std::to_string(value) + " is out of range");
    return int(value);
  }
};

double seconds(const TuneSettings& s, int length) { return 240.0 / (double(s.tempo) * length); }

}  // namespace

int noteFrequency(int semitone, int octave) {
  return int(std::lround(OctaveSix[semitone] / std::pow(2.0, 6 - octave)));
}

std::vector<Note> parseTune(const std::string& notation, TuneSettings& settings) {
  static const int Semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::vector<Note> notes;
  Reader in{notation};
  for (in.skipBlanks(); in.at < notation.size(); in.skipBlanks()) {
    const char command = char(std::toupper(static_cast<unsigned char>(notation[in.at++])));
    switch (command) {
      case 'T': settings.tempo = in.number(command, 32, 255); break;
      case 'O': settings.octave = in.number(command, 0, 6); break;
      case 'L': settings.length = in.number(command, 1, 64); break;
      case 'P': {
        const double length = seconds(settings, in.number(command, 1, 64));
        notes.push_back({0, 0, length});
        break;
      }
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G': {
        int semitone = Semitones[command - 'A'];
        int octave = settings.octave;
        if (in.at < notation.size() && notation[in.at] == '-') {
          if (command == 'C' || command == 'F')
            throw std::invalid_argument(std::string(1, command) + " flat does not exist");
          --semitone;
          ++in.at;
        } else if (in.at < notation.size() && (notation[in.at] == '#' || notation[in.at] == '+')) {
          if (command == 'B' || command == 'E')
            throw std::invalid_argument(std::string(1, command) + " sharp does not exist");
          ++semitone;
          ++in.at;
        }
        const double length = seconds(settings, settings.length);
        notes.push_back({noteFrequency(semitone, octave), length * 7.0 / 8.0, length});
        break;
      }
      default: throw std::invalid_argument(std::string("unknown tune command '") + command + "'");
    }
  }
  return notes;
}
