// SPDX-License-Identifier: GPL-3.0-or-later
// espeak-ng speaking a language's words as samples, inside the voice's own process (see
// espeak_voice.h): nothing else links it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class EspeakEngine {
 public:
  // Chooses the voice of a language: "fr", "pt_BR" (espeak-ng's pt-br), "de_AT" (its own, else
  // German); false with the reason when espeak-ng has none or cannot start.
  bool choose(const std::string& language, std::string& problem);
  // The text spoken in the chosen voice at rate(), without the silence before and after it; with
  // `letterName` the text is a letter, said by its name ("W" is "double-u").
  std::vector<int16_t> speak(const std::string& text, bool letterName);
  // The phonemes the chosen voice says the text with, in IPA ("tʁwˈa" for French 3): texts said
  // alike sound alike.
  std::string phonemes(const std::string& text, bool letterName) const;
  // Samples a second.
  int rate() const { return rate_; }

 private:
  int rate_ = 0;  // 0: espeak-ng not started
  std::string chosen_;
};

}  // namespace platform
