// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on the desktop backend, heard where the sound device takes it: the window library's
// disk audio driver writes every sample the device plays, at the device's pace. Each round plays
// a dot's tune and then says its label, as a dot hit does; the figures are the time in the sound
// itself from the tune's last sample to the word's first, and the time a word takes to make, from
// the voice's own process; then, beside it, the same words made by espeak-ng in this process, as
// the program once made them. One line each, "gaps", "words" and "inprocess", with every round's
// milliseconds (scripts/bench.sh makes the rows); "first" is how much longer than its length the
// first tune took, the device opened for it. Then the device rests (closed: the driver's file is
// whole) and one more tune wakes it: it must sound whole, and "rested" gives how much longer than
// its length the call took, in ms.
// usage: zinnaby-voice-bench [LANGUAGE]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/tune.h"
#include "platform/machine.h"
#include "platform/presenting/sound_mix.h"
#include "platform/presenting/speaker.h"
#include "platform/sdl/scripted_input.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/voice/espeak_engine.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rounds = 12;
constexpr const char* Tunes[2] = {"T180 o2 P24 P8 L8 FFF L2 D", "T180 o2 P2 P8 L8 GGG L2 E-"};

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A timed wait, as the program's own: it reads the clock between its polls.
void idle(SdlBackend& desktop, double seconds) {
  for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
    desktop.timeOfDay();
    desktop.idlePoll(false, Poll::Clock);
  }
}

std::vector<int16_t> readSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// Where the tune's samples lie whole in the sound from `from` on; npos when they do not (a word lay
// over them).
size_t findTune(const std::vector<int16_t>& sound, const std::vector<int16_t>& tune, size_t from) {
  size_t firstSounding = 0;
  while (firstSounding < tune.size() && tune[firstSounding] == 0) ++firstSounding;
  for (size_t i = from; i + tune.size() - firstSounding <= sound.size(); ++i) {
    if (sound[i] != tune[firstSounding]) continue;
    if (i < firstSounding) continue;
    const size_t start = i - firstSounding;
    if (std::equal(tune.begin(), tune.end(), sound.begin() + long(start))) return start;
  }
  return std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string language = argc > 1 ? argv[1] : "en";
  const auto file =
      std::filesystem::temp_directory_path() / ("zinnaby-voice-bench-" + std::to_string(getpid()) + ".raw");
  useWindowlessDrivers("disk");
  writeDiskSoundTo(file.c_str());
  std::vector<double> words;
  std::vector<int16_t> sound;
  double first = 0, late = 0;
  {
    SdlBackend desktop;
    DesktopOptions window;
    window.fullScreen = false;
    std::string error;
    if (!desktop.open(window, error)) {
      std::fprintf(stderr, "zinnaby-voice-bench: %s\n", error.c_str());
      return 1;
    }
    installBackend(desktop);
    resetMachine();
    for (int k = 1; k <= Rounds; ++k) {
      TuneSettings settings;
      const std::vector<Note> notes = parseTune(Tunes[k % 2], settings);
      const auto start = Clock::now();
      desktop.playNotes(notes, Tunes[k % 2]);  // the first opens the sound device
      if (k == 1) first = milliseconds(Clock::now() - start) - tuneSeconds(notes) * 1000;
      const auto before = Clock::now();
      desktop.say({language, std::to_string(k)});
      words.push_back(milliseconds(Clock::now() - before));
      idle(desktop, 1.0);
    }
    idle(desktop, 6.0);  // the device rests: every sample is in the file
    sound = readSamples(file);
    TuneSettings settings;
    const std::vector<Note> notes = parseTune(Tunes[0], settings);
    const auto before = Clock::now();
    desktop.playNotes(notes, Tunes[0]);
    late = milliseconds(Clock::now() - before) - tuneSeconds(notes) * 1000;
  }  // the device is closed: the rested tune is in the file the driver began anew
  const std::vector<int16_t> rested = readSamples(file);
  std::filesystem::remove(file);
  {
    TuneSettings settings;
    std::vector<int16_t> tune;
    appendNotes(tune, parseTune(Tunes[0], settings));
    if (findTune(rested, tune, 0) == std::string::npos) {
      std::fprintf(stderr, "zinnaby-voice-bench: the tune after the device's rest is not whole in the sound\n");
      return 1;
    }
  }
  std::vector<double> gaps;
  size_t at = 0;
  for (int k = 1; k <= Rounds; ++k) {
    TuneSettings settings;
    std::vector<int16_t> tune;
    appendNotes(tune, parseTune(Tunes[k % 2], settings));
    const size_t start = findTune(sound, tune, at);
    if (start == std::string::npos) {
      std::fprintf(stderr, "zinnaby-voice-bench: tune %d is not whole in the sound\n", k);
      return 1;
    }
    at = start + tune.size();
    while (at < sound.size() && sound[at] == 0) ++at;
    if (at == sound.size()) {
      std::fprintf(stderr, "zinnaby-voice-bench: no word after tune %d\n", k);
      return 1;
    }
    gaps.push_back((at - (start + tune.size())) * 1000.0 / SpeakerRate);
  }
  std::vector<double> inProcess;
  EspeakEngine engine;
  std::string problem;
  if (!engine.choose(language, problem)) {
    std::fprintf(stderr, "zinnaby-voice-bench: %s\n", problem.c_str());
    return 1;
  }
  for (int k = 1; k <= Rounds; ++k) {
    const auto before = Clock::now();
    resampled(engine.speak(std::to_string(k), false), engine.rate(), SpeakerRate);
    inProcess.push_back(milliseconds(Clock::now() - before));
  }
  for (const auto& [name, values] :
       {std::pair{"gaps", gaps}, std::pair{"words", words}, std::pair{"inprocess", inProcess}}) {
    std::printf("%s", name);
    for (double v : values) std::printf(" %.2f", v);
    std::printf("\n");
  }
  std::printf("first %.2f\n", first);
  std::printf("rested %.2f\n", late);
  return 0;
}
