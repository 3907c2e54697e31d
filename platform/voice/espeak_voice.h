// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: espeak-ng speaking a language's words as samples, for the desktop program at the
// moment it speaks and for the browser's words made when the site is built. espeak-ng runs in a
// process of its own (zinnaby-voice), so that damaged voice data that crashes it or makes it hang
// never ends the program: a voice process that stops is started once more, and when that one stops
// too the voice is given up, each call then false or empty with the reason.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class EspeakVoice {
 public:
  EspeakVoice() = default;
  ~EspeakVoice();  // the voice process ends with it
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  // Chooses the voice of a language: "fr", "pt_BR" (espeak-ng's pt-br), "de_AT" (its own, else
  // German); false with the reason when espeak-ng has none or cannot start.
  bool choose(const std::string& language, std::string& problem);
  // The text spoken in the chosen voice at rate(), without the silence before and after it; with
  // `letterName` the text is a letter, said by its name ("W" is "double-u"). Empty, with the
  // reason, once the voice is given up.
  std::vector<int16_t> speak(const std::string& text, bool letterName, std::string& problem);
  // The phonemes the chosen voice says the text with, in IPA ("tʁwˈa" for French 3): texts said
  // alike sound alike. Empty, with the reason, once the voice is given up.
  std::string phonemes(const std::string& text, bool letterName, std::string& problem);
  // Samples a second.
  int rate() const { return rate_; }

 private:
  // Sends one request and reads its answer's line (and, for words, its samples); a process that
  // stops or hangs meanwhile is replaced once and asked again.
  bool ask(const std::string& request, std::string& answer, std::vector<int16_t>* samples, std::string& problem);
  bool askRunning(const std::string& request, std::string& answer, std::vector<int16_t>* samples);
  bool startProcess(std::string& problem);  // a fresh process with the chosen voice
  void endProcess();
  bool send(const std::string& line);
  bool receiveLine(std::string& line);
  bool receive(size_t bytes);

  pid_t pid_ = -1;
  int socket_ = -1;
  int starts_ = 0;                                    // processes started so far
  std::string buffer_;                                // bytes received and not yet taken
  std::string chosen_;                                // the language the process speaks
  int rate_ = 0;                                      // 0: no voice chosen
  std::string givenUp_;                               // why the voice was given up, once it was
  std::chrono::steady_clock::time_point answerBy_{};  // when the request's process is held to hang
};

}  // namespace platform
