// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state on a fresh headless machine, as start-up leaves it when the main loop
// first runs, without pictures: the white picture area inside its frame, the puzzle of A.
#pragma once

#include "app/shell.h"
#include "settings/options.h"
#include "state/program_state.h"
#include "tests/support/machine_fixture.h"

class ProgramTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    CreateProgramState();
    SetInitialValues();
    drawBox(Frame.left, Frame.top, Frame.right, Frame.bottom, 0);
  }

  void TearDown() override { setOptions(Options{}); }  // a test may set options: the next starts without

  // Fills the picture area with a test pattern of every colour and a few black lines.
  static void PaintPattern() {
    for (int y = AreaTop; y <= AreaBottom; ++y)
      for (int x = AreaLeft; x <= AreaRight; ++x) setPixel(x, y, (x / 7 + y / 5) % 16);
  }
};
