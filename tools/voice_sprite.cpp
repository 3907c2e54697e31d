// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-voice-sprite LANGUAGE WAV JSON: every word the program may say in a language, spoken
// by the desktop's voice and laid one after the other in one sound (a sprite), with the place of
// each; the browser fetches it when that language is chosen and plays each word from its place.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/picture_folder.h"
#include "platform/formats/json_text.h"
#include "platform/translation.h"
#include "platform/voice/espeak_voice.h"
#include "puzzle/dot_lists.h"
#include "state/panel_layout.h"
#include "telling/telling.h"

using namespace platform;

namespace {

constexpr double Gap = 0.1;  // seconds of silence around each word, so that no word's edge is lost

// The words a puzzle can have: the most dots of any letter; the crayons' colours.
std::vector<SpokenWord> wordsOfTheProgram() {
  size_t mostDots = 0;
  for (int letter = 1; letter <= 26; ++letter) mostDots = std::max(mostDots, DotList(letter).size() / 2);
  std::vector<int> colours;
  for (const CrayonColumn& column : CrayonColumns)
    for (int band = 0; band < 7; ++band) colours.push_back(column.firstColour + band);
  return SpokenWords(int(mostDots), colours);
}

void put16(std::ostream& out, int value) { out.put(char(value & 255)).put(char((value >> 8) & 255)); }
void put32(std::ostream& out, uint32_t value) {
  put16(out, int(value & 0xFFFF));
  put16(out, int(value >> 16));
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t bytes = uint32_t(samples.size() * 2);
  out << "RIFF";
  put32(out, 36 + bytes);
  out << "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, uint32_t(rate));
  put32(out, uint32_t(rate * 2));
  put16(out, 2);
  put16(out, 16);
  out << "data";
  put32(out, bytes);
  for (int16_t s : samples) put16(out, s);
  return bool(out);
}

// Damaged voice data stops the site's build with one line, rather than a voice without words.
int failed(const std::string& problem) {
  std::fprintf(stderr, "zinnaby-voice-sprite: %s\n", problem.c_str());
  return 1;
}

std::string saidNothing(const std::string& language, const std::string& text) {
  return "espeak-ng says nothing for \"" + text + "\" in " + language +
         ": its data may be damaged (the Debian package espeak-ng-data)";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: zinnaby-voice-sprite LANGUAGE WAV JSON\n");
    return 2;
  }
  const std::string language = argv[1];
  useLanguage(language, findLanguageFolder(placesOfThisProgram("")));  // the colours' names in the language
  EspeakVoice voice;
  std::string problem;
  if (!voice.choose(language, problem)) return failed(problem);
  const int rate = voice.rate();
  const size_t gap = size_t(Gap * rate);
  std::vector<int16_t> sound(gap, 0);
  std::ostringstream places;
  std::map<std::string, std::string> placeOfReading;  // words said alike ("A", "a") share their sound
  std::set<std::string> placed;                       // a letter's own name is given for "W" and "w"
  for (const SpokenWord& said : wordsOfTheProgram()) {
    if (!placed.insert(said.text).second) continue;
    const std::string reading = voice.phonemes(said.text, said.letterName, problem);
    if (reading.empty()) return failed(problem.empty() ? saidNothing(language, said.text) : problem);
    std::string& place = placeOfReading[reading];
    if (place.empty()) {
      const std::vector<int16_t> word = voice.speak(said.text, said.letterName, problem);
      if (word.empty()) return failed(problem.empty() ? saidNothing(language, said.text) : problem);
      char numbers[64];
      std::snprintf(numbers, sizeof numbers, "[%.4f,%.4f]", double(sound.size()) / rate, double(word.size()) / rate);
      place = numbers;
      sound.insert(sound.end(), word.begin(), word.end());
      sound.insert(sound.end(), gap, 0);
    }
    places << (places.tellp() > 0 ? ",\n " : "") << jsonQuoted(said.text) << ":" << place;
  }
  if (!writeWav(argv[2], sound, rate)) {
    std::fprintf(stderr, "zinnaby-voice-sprite: cannot write %s\n", argv[2]);
    return 1;
  }
  std::ofstream json(argv[3]);
  json << "{\"language\":" << jsonQuoted(language) << ",\n\"words\":{" << places.str() << "}}\n";
  if (!json) {
    std::fprintf(stderr, "zinnaby-voice-sprite: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
