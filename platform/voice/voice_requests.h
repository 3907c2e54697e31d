// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks its voice process, one line each ("say 3"), and the first word of each
// answer line; "samples N" is followed by N 16-bit samples in the machine's own byte order.
#pragma once

namespace platform {

namespace VoiceRequest {
constexpr const char* Choose = "voice";       // LANGUAGE: answered "rate N" or "none WHY"
constexpr const char* Say = "say";            // TEXT: answered "samples N" and the samples
constexpr const char* Phonemes = "phonemes";  // TEXT: answered "phonemes READING"
// The same two for a letter, said by its name.
constexpr const char* SayLetter = "say-letter";
constexpr const char* LetterPhonemes = "letter-phonemes";
}  // namespace VoiceRequest

namespace VoiceAnswer {
constexpr const char* Rate = "rate";
constexpr const char* NoVoice = "none";
constexpr const char* Samples = "samples";
constexpr const char* Phonemes = "phonemes";
}  // namespace VoiceAnswer

}  // namespace platform
