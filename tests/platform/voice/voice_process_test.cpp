// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's process keeps espeak-ng's faults away from the program: each kind of damage to
// espeak-ng's data ends in words, in silence or in one reason, never in a crash of the caller; a
// process that stops or hangs is replaced once, and the next time the voice is given up; no
// process outlives the voice.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/voice/espeak_voice.h"
#include "tests/support/damaged_voice_data.h"

using namespace platform;

namespace fs = std::filesystem;

namespace {

// The processes this test started, running or not yet reaped.
std::vector<pid_t> voiceProcesses() {
  std::vector<pid_t> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    char state;
    pid_t parent = 0;
    fields >> state >> parent;
    if (parent == getpid()) found.push_back(std::stoi(entry.path().filename().string()));
  }
  return found;
}

pid_t theVoiceProcess() {
  const std::vector<pid_t> running = voiceProcesses();
  return running.size() == 1 ? running[0] : -1;
}

class DamagedData : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedData, EndsInWordsSilenceOrOneReasonNeverInACrash) {
  const Damage damage = GetParam();
  DamagedVoiceData data(damage);
  EspeakVoice voice;
  std::string problem;
  const bool chosen = voice.choose("en", problem);
  size_t spoken = 0;
  for (const char* text : {"3", "c", "red"}) spoken += chosen ? voice.speak(text, false, problem).size() : 0;
  switch (damage.outcome) {
    case Outcome::Speaks: EXPECT_TRUE(chosen && problem.empty() && spoken > 0) << problem; break;
    case Outcome::Silent: EXPECT_TRUE(chosen && problem.empty() && spoken == 0) << problem; break;
    case Outcome::Refused: EXPECT_NE(problem.find("damaged"), std::string::npos) << problem; break;
    case Outcome::GivenUp:
      EXPECT_NE(problem.find("stopped twice"), std::string::npos) << problem;
      EXPECT_EQ(spoken, 0u);
      EXPECT_TRUE(voiceProcesses().empty());
      problem.clear();  // asked again: the same reason, and no process is started for it
      EXPECT_FALSE(voice.choose("en", problem));
      EXPECT_NE(problem.find("stopped twice"), std::string::npos) << problem;
      EXPECT_TRUE(voiceProcesses().empty());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedData, ::testing::ValuesIn(KindsOfDamage), DamageName);

TEST(VoiceProcess, AStoppedProcessIsReplacedOnceThenTheVoiceIsGivenUp) {
  EspeakVoice voice;
  std::string problem;
  ASSERT_TRUE(voice.choose("fr", problem)) << problem;
  const pid_t first = theVoiceProcess();
  ASSERT_GT(first, 0);
  kill(first, SIGKILL);
  EXPECT_FALSE(voice.speak("3", false, problem).empty()) << "the word goes to a fresh process, in French";
  EXPECT_EQ(voice.phonemes("3", false, problem), "tʁwˈa");
  EXPECT_EQ(problem, "");
  const pid_t second = theVoiceProcess();
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  kill(second, SIGKILL);
  EXPECT_TRUE(voice.speak("3", false, problem).empty());
  EXPECT_NE(problem.find("stopped twice"), std::string::npos) << problem;
  EXPECT_TRUE(voiceProcesses().empty());
}

TEST(VoiceProcess, AProcessThatHangsIsReplaced) {
  EspeakVoice voice;
  std::string problem;
  ASSERT_TRUE(voice.choose("en", problem)) << problem;
  const pid_t hanging = theVoiceProcess();
  kill(hanging, SIGSTOP);
  EXPECT_FALSE(voice.speak("3", false, problem).empty()) << problem;
  const pid_t fresh = theVoiceProcess();
  EXPECT_GT(fresh, 0);
  EXPECT_NE(fresh, hanging);
}

TEST(VoiceProcess, NoProcessOutlivesTheVoice) {
  {
    EspeakVoice voice;
    std::string problem;
    ASSERT_TRUE(voice.choose("en", problem)) << problem;
    ASSERT_EQ(voiceProcesses().size(), 1u);
  }
  EXPECT_TRUE(voiceProcesses().empty());
}

}  // namespace
