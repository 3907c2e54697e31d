// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session through the replay tool: clicks anywhere, moves, letter keys, arrows,
// F1, F2, the printer menu left again, whole puzzles solved and coloured; the state is checked
// every few hundred events and the program must end normally. ZINNABY_SOAK_EVENTS sets the length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "puzzle/dot_lists.h"
#include "state/panel_layout.h"

namespace {

constexpr int CheckEvery = 300;

struct Generator {
  std::mt19937 random{20261222};
  std::ostringstream script;
  int events = 0, checks = 0;

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  void Event(const std::string& line) {
    script << line << "\n";
    if (++events % CheckEvery == 0) script << "state soak-" << checks++ << ".txt\n";
  }

  // A click anywhere but on the exit control.
  void RandomClick() {
    int x, y;
    do {
      x = Pick(0, 639);
      y = Pick(0, 349);
    } while (InZone(ExitZone, x, y));
    Event("click " + std::to_string(x) + " " + std::to_string(y));
  }

  std::string At(Seed point) { return std::to_string(point.x) + " " + std::to_string(point.y); }
  std::string Anywhere(const Zone& z) { return At({Pick(z.left, z.right), Pick(z.top, z.bottom)}); }

  void SolveAndColour() {
    const char letter = char('a' + Pick(0, 25));
    Event(std::string("key ") + letter);
    const auto& dots = DotList(letter - 'a' + 1);
    for (size_t e = 0; e < dots.size(); e += 2) {
      script << "wait 2.1\n";
      Event("click " + std::to_string(dots[e] + 4) + " " + std::to_string(dots[e + 1] + 4));
    }
    script << "wait 2.1\n";
    for (int i = Pick(3, 12); i > 0; --i) {
      switch (Pick(0, 5)) {
        case 0: Event("click " + Anywhere(CrayonColumns[Pick(0, 1)].zone)); break;
        case 1: Event("click " + At(Middle(PencilZone))); break;
        case 2: Event("click " + At({Pick(UndoZone.left, ClearZone.right), Middle(UndoZone).y})); break;
        default: Event("click " + Anywhere(PictureArea));
      }
    }
  }

  void Step() {
    static const char* const keys[] = {"left", "right", "kp4", "kp6", "f1", "f2", "space", "1", "enter", "up"};
    switch (Pick(0, 19)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6: RandomClick(); break;
      case 7:
      case 8: Event("move " + std::to_string(Pick(-10, 650)) + " " + std::to_string(Pick(-10, 360))); break;
      case 9:
      case 10: Event(std::string("key ") + char((Pick(0, 1) ? 'a' : 'A') + Pick(0, 25))); break;
      case 11:
      case 12:
      case 13: Event(std::string("key ") + keys[Pick(0, 9)]); break;
      case 14:
        Event("click " + At(Middle(PrintZone)));  // the printer menu, left again with a key that prints nothing
        Event("key x");
        break;
      case 15: Event("rclick " + std::to_string(Pick(0, 639)) + " " + std::to_string(Pick(0, 349))); break;
      case 16: Event(std::string("lock ") + (Pick(0, 1) ? "num" : "caps") + (Pick(0, 1) ? " on" : " off")); break;
      case 17:
        if (Pick(0, 9) == 0)
          SolveAndColour();
        else
          RandomClick();
        break;
      default: Event("wait 0." + std::to_string(Pick(1, 9)) + "\nkey " + char('a' + Pick(0, 25))); break;
    }
  }
};

std::map<std::string, std::string> ReadDump(const std::string& path) {
  std::map<std::string, std::string> fields;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return fields;
}

}  // namespace

TEST(Soak, ALongRandomSessionKeepsTheStateConsistent) {
  const char* configured = std::getenv("ZINNABY_SOAK_EVENTS");
  const int events = configured ? std::atoi(configured) : 3000;
  Generator generator;
  generator.script << "wait 10\nkey space\n";
  while (generator.events < events) generator.Step();
  std::ofstream("soak.txt") << generator.script.str();
  const std::string command =
      std::string(ZINNABY_REPLAY) + " --pictures " + ZINNABY_PICTURES_DIR + " soak.txt > soak.log 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "the session should run out of script, not end or fail";
  ASSERT_GT(generator.checks, 0);
  for (int i = 0; i < generator.checks; ++i) {
    SCOPED_TRACE("check " + std::to_string(i));
    auto f = ReadDump("soak-" + std::to_string(i) + ".txt");
    ASSERT_FALSE(f.empty());
    const int letter = std::stoi(f["CurrentLetter"]);
    ASSERT_TRUE(letter >= 65 && letter <= 90);
    for (const char* flag : {"PencilOn", "SoundOff", "NumberLabels", "PuzzleFinished", "ReloadPicture"})
      EXPECT_TRUE(f[flag] == "0" || f[flag] == "1") << flag << "=" << f[flag];
    EXPECT_EQ(f["Page"], "0 0");
    EXPECT_LE(std::stoi(f["MouseLevel"]), 0);
    std::istringstream table(f["DotTable"]);
    const auto& list = DotList(letter - 64);
    int value = 0;
    table >> value;  // element 0
    for (size_t e = 0; e < 100; ++e) {
      ASSERT_TRUE(table >> value);
      ASSERT_EQ(value, e < list.size() ? list[e] : 0) << "element " << e + 1;
    }
  }
}
