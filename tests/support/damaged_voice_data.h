// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's espeak-ng data with one file damaged, and the kinds of damage the voice's tests try,
// each with what espeak-ng 1.51 (Debian 12's) makes of it. ZINNABY_ESPEAK_DATA names the data.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

enum class Outcome {
  Speaks,   // the damage does not reach the words
  Silent,   // the words come out as silence
  Refused,  // espeak-ng says its data is damaged
  GivenUp,  // espeak-ng crashes, in the voice's process and in the one that replaces it
};

struct Damage {
  const char* file;
  size_t keptBytes;  // 0: emptied; else cut to this many
  Outcome outcome;
};

inline constexpr Damage KindsOfDamage[] = {
    {"phontab", 0, Outcome::GivenUp},  {"phontab", 100, Outcome::GivenUp},    {"phonindex", 0, Outcome::GivenUp},
    {"phondata", 0, Outcome::Refused}, {"phondata", 100, Outcome::GivenUp},   {"intonations", 0, Outcome::GivenUp},
    {"en_dict", 0, Outcome::Silent},   {"intonations", 100, Outcome::Speaks},
};

inline std::string DamageName(const ::testing::TestParamInfo<Damage>& info) {
  return std::string(info.param.file) + (info.param.keptBytes == 0 ? "Emptied" : "CutShort");
}

// The damaged copy, in a folder of the test's own, every other file a link to the real one;
// espeak-ng reads it through ESPEAK_DATA_PATH while this lives.
class DamagedVoiceData {
 public:
  explicit DamagedVoiceData(const Damage& damage)
      : root_(
            std::filesystem::absolute("damaged-" + std::string(damage.file) + "-" + std::to_string(damage.keptBytes))) {
    namespace fs = std::filesystem;
    const fs::path data = root_ / "espeak-ng-data";
    fs::remove_all(root_);
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(ZINNABY_ESPEAK_DATA))
      if (entry.path().filename() != damage.file) fs::create_symlink(entry.path(), data / entry.path().filename());
    std::ifstream whole(fs::path(ZINNABY_ESPEAK_DATA) / damage.file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    std::ofstream(data / damage.file, std::ios::binary) << bytes.substr(0, damage.keptBytes);
    setenv("ESPEAK_DATA_PATH", root_.c_str(), 1);
  }
  ~DamagedVoiceData() {
    unsetenv("ESPEAK_DATA_PATH");
    std::filesystem::remove_all(root_);
  }
  DamagedVoiceData(const DamagedVoiceData&) = delete;
  DamagedVoiceData& operator=(const DamagedVoiceData&) = delete;

 private:
  std::filesystem::path root_;
};
