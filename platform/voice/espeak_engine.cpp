// SPDX-License-Identifier: GPL-3.0-or-later
// espeak-ng in its synchronous mode: it hands each word's samples back and plays nothing itself,
// so the words mix with the speaker on the program's own sound device. A word takes well under a
// millisecond to make. espeak-ng keeps one state for the whole process: the voice's own.
#include "platform/voice/espeak_engine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/shared_library.h"

namespace platform {

namespace {

// What makes the words, from libespeak-ng.so.1 when a voice is first chosen.
// clang-format off
#define ESPEAK_FUNCTIONS(F) \
  F(espeak_Initialize) F(espeak_SetSynthCallback) F(espeak_SetParameter) F(espeak_SetVoiceByName) F(espeak_Synth) \
  F(espeak_SetPhonemeTrace)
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

// Words espeak-ng 1.51 says wrongly in a language, with the phonemes (in its own notation) to
// say them with: its Slovenian says every l at a word's end as w, the name of L too.
const struct { const char *language, *text, *phonemes; } Misread[] = {{"sl", "èl", "[['El]]"}};

// espeak-ng's SSML for the letter's name: alone, its dictionary reads the word a letter also is
// (Polish "w", Spanish "y").
std::string nameOfLetter(const std::string& letter) {
  std::string escaped;
  for (char c : letter) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
  return "<say-as interpret-as=\"characters\">" + escaped + "</say-as>";
}

void synthesise(const std::string& language, const std::string& text, bool letterName) {
  std::string said = letterName ? nameOfLetter(text) : text;
  int flags = espeakCHARS_UTF8 | (letterName ? espeakSSML : 0);
  for (const auto& misread : Misread)
    if (!letterName && language == misread.language && text == misread.text) {
      said = misread.phonemes;
      flags |= espeakPHONEMES;
    }
  espeak().espeak_Synth(said.c_str(), said.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr);
}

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

std::vector<int16_t> EspeakEngine::speak(const std::string& text, bool letterName) {
  std::vector<int16_t> samples;
  if (rate_ <= 0 || text.empty()) return samples;
  collecting = &samples;
  synthesise(chosen_, text, letterName);
  collecting = nullptr;
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  if (first >= last) return {};
  return std::vector<int16_t>(first, last);
}

// The phonemes espeak-ng writes while it speaks, in IPA, one line a clause.
std::string EspeakEngine::phonemes(const std::string& text, bool letterName) const {
  if (rate_ <= 0) return "";
  char* written = nullptr;
  size_t size = 0;
  FILE* trace = open_memstream(&written, &size);
  if (trace == nullptr) return "";
  espeak().espeak_SetPhonemeTrace(espeakPHONEMES_IPA, trace);
  synthesise(chosen_, text, letterName);
  espeak().espeak_SetPhonemeTrace(0, nullptr);
  std::fclose(trace);
  std::string read;  // the lines as one, each run of blanks one blank
  for (const char* c = written; c != nullptr && *c != 0; ++c) {
    const bool blank = std::isspace(static_cast<unsigned char>(*c));
    if (!blank)
      read += *c;
    else if (!read.empty() && read.back() != ' ')
      read += ' ';
  }
  std::free(written);
  if (!read.empty() && read.back() == ' ') read.pop_back();
  return read;
}

}  // namespace platform
