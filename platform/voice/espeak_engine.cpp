// SPDX-License-Identifier: GPL-3.0-or-later
// espeak-ng in its synchronous mode: it hands each word's samples back and plays nothing itself,
// so the words mix with the speaker on the program's own sound device. A word takes well under a
// millisecond to make. espeak-ng keeps one state for the whole process: the voice's own.
#include "platform/voice/espeak_engine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/shared_library.h"

namespace platform {

namespace {

// What makes the words, from libespeak-ng.so.1 when a voice is first chosen.
// clang-format off
#define ESPEAK_FUNCTIONS(F) \
  F(espeak_Initialize) F(espeak_SetSynthCallback) F(espeak_SetParameter) F(espeak_SetVoiceByName) F(espeak_Synth) \
  F(espeak_TextToPhonemes)
// clang-format on
struct Espeak {
  static constexpr const char* File = "libespeak-ng.so.1";
  ESPEAK_FUNCTIONS(LIBRARY_FUNCTION)
  void findIn(SharedLibrary& library) { ESPEAK_FUNCTIONS(FIND_FUNCTION) }
};

const Espeak& espeak() { return usableFunctions<Espeak>(); }  // once startedRate has found them loaded

constexpr int WordsPerMinute = 150;  // a little slower than espeak-ng's own 175, for young ears
constexpr int SilenceLevel = 64;     // quieter samples at a word's ends are cut away

std::vector<int16_t>* collecting = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
  if (samples != nullptr && count > 0 && collecting != nullptr)
    collecting->insert(collecting->end(), samples, samples + count);
  return 0;
}

// Started once; 0 when the library cannot be loaded (`problem` says why), and 0 or -1 when
// espeak-ng's data cannot be read.
int startedRate(std::string& problem) {
  static const int rate = [] {
    std::string unused;
    if (loadedFunctions<Espeak>(unused) == nullptr) return 0;
    const int r = espeak().espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (r > 0) {
      espeak().espeak_SetSynthCallback(collect);
      espeak().espeak_SetParameter(espeakRATE, WordsPerMinute, 0);
    }
    return r;
  }();
  loadedFunctions<Espeak>(problem);
  return rate;
}

// espeak-ng names its voices in lower case with a hyphen: pt_BR is pt-br.
std::string voiceName(const std::string& language) {
  std::string name = language;
  for (char& c : name) c = c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool loud(int16_t sample) { return std::abs(int(sample)) >= SilenceLevel; }

}  // namespace

bool EspeakEngine::choose(const std::string& language, std::string& problem) {
  if (rate_ > 0 && language == chosen_) return true;
  std::string missing;
  const int rate = startedRate(missing);
  if (!missing.empty()) {
    problem = "espeak-ng cannot start: " + missing + " (the Debian package libespeak-ng1)";
    return false;
  }
  if (rate <= 0) {  // espeak-ng says 0 for data of another version, as an emptied file reads
    problem = "espeak-ng cannot start: its data is missing or damaged (the Debian package espeak-ng-data)";
    return false;
  }
  const std::string name = voiceName(language), base = name.substr(0, name.find('-'));
  if (espeak().espeak_SetVoiceByName(name.c_str()) != EE_OK && espeak().espeak_SetVoiceByName(base.c_str()) != EE_OK) {
    problem = "espeak-ng has no voice for the language " + language;
    return false;
  }
  espeak().espeak_SetParameter(espeakRATE, WordsPerMinute, 0);
  rate_ = rate;
  chosen_ = language;
  return true;
}

std::vector<int16_t> EspeakEngine::speak(const std::string& text) {
  std::vector<int16_t> samples;
  if (rate_ <= 0 || text.empty()) return samples;
  collecting = &samples;
  espeak().espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  collecting = nullptr;
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  if (first >= last) return {};
  return std::vector<int16_t>(first, last);
}

std::string EspeakEngine::phonemes(const std::string& text) const {
  if (rate_ <= 0) return "";
  const void* at = text.c_str();
  std::string read;
  while (at != nullptr) read += espeak().espeak_TextToPhonemes(&at, espeakCHARS_UTF8, 0);
  read.erase(0, read.find_first_not_of(' '));
  return read;
}

}  // namespace platform
