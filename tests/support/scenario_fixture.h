// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a headless machine, with the generated pictures, driven by input
// scheduled at moments after the start (virtual seconds).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "app/program.h"
#include "platform/display.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard_machine.h"
#include "platform/mouse_machine.h"
#include "platform/services.h"
#include "settings/options.h"
#include "state/panel_layout.h"
#include "state/program_state.h"
#include "tests/support/pixels.h"
#include "tools/replay_script.h"

class ScenarioTest : public ::testing::Test {
 protected:
  static constexpr double Start = 28800;
  // Moments at which the start-up is over and the first puzzle is on the screen.
  static constexpr double TitleKey = 10.5, Playing = 11.0;

  void SetUp() override {
    ASSERT_EQ(chdir(ZINNABY_PICTURES_DIR), 0);
    installBackend(headless);
    resetMachine();
  }

  void TearDown() override { setOptions(Options{}); }  // a test may set options: the next starts without

  void At(double moment, std::function<void()> action) { headless.at(Start + moment, std::move(action)); }
  void Key(double moment, const std::string& name) {
    At(moment, [this, name] { keyPressed(*KeyForName(name, numLock, capsLock)); });
  }
  void Click(double moment, Seed at) { Click(moment, at.x, at.y); }
  void Click(double moment, int x, int y, int button = 0) {
    At(moment, [x, y, button] {
      pointerMoved(x, y);
      buttonPressed(button);
      buttonReleased(button);
    });
  }
  // Passes the title wait and clicks the first dots of the current puzzle, one a second.
  void ClickDots(double from, char letter, int first, int last);

  int Run(double until) {
    headless.stopAt(Start + until);
    return RunProgram();
  }

  HeadlessBackend headless{Start};
  bool numLock = false, capsLock = false;
};

#include "puzzle/dot_lists.h"

// The tests drive the machine: its names come without platform::.
using namespace platform;

inline void ScenarioTest::ClickDots(double from, char letter, int first, int last) {
  const auto& list = DotList(letter - 'A' + 1);
  for (int k = first; k <= last; ++k) Click(from + 2.5 * (k - first), list[2 * k - 2] + 4, list[2 * k - 1] + 4);
}
