// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-voice: espeak-ng in a process of its own, started by the program (espeak_voice.h), so
// that voice data which crashes espeak-ng or makes it hang never reaches the program. It answers
// one request a line on its standard input, on its standard output, and ends with its input or
// with the program that started it.
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/voice/espeak_engine.h"
#include "platform/voice/voice_requests.h"

using namespace platform;

int main() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // a program that ended, however, leaves no voice behind
  EspeakEngine engine;
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t space = line.find(' ');
    const std::string request = line.substr(0, space);
    const std::string text = space == std::string::npos ? "" : line.substr(space + 1);
    std::string problem;
    if (request == VoiceRequest::Choose) {
      if (engine.choose(text, problem))
        std::printf("%s %d\n", VoiceAnswer::Rate, engine.rate());
      else
        std::printf("%s %s\n", VoiceAnswer::NoVoice, problem.c_str());
    } else if (request == VoiceRequest::Say || request == VoiceRequest::SayLetter) {
      const std::vector<int16_t> samples = engine.speak(text, request == VoiceRequest::SayLetter);
      std::printf("%s %zu\n", VoiceAnswer::Samples, samples.size());
      if (!samples.empty()) std::fwrite(samples.data(), sizeof(int16_t), samples.size(), stdout);
    } else if (request == VoiceRequest::Phonemes || request == VoiceRequest::LetterPhonemes) {
      const std::string reading = engine.phonemes(text, request == VoiceRequest::LetterPhonemes);
      std::printf("%s %s\n", VoiceAnswer::Phonemes, reading.c_str());
    } else {
      return 2;  // not the program speaking
    }
    if (std::fflush(stdout) != 0) return 1;
  }
  return 0;
}
