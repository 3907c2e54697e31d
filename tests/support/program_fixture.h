// The program's state on a fresh headless machine, as start-up leaves it when the main loop
// first runs, without pictures: the white picture area inside its frame, the puzzle of A.
#pragma once

#include "state/program_state.h"
#include "tests/support/machine_fixture.h"

class ProgramTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    State = ProgramState{};
    State.AreaSave = PixelBlock(58800);
    State.UndoSave = PixelBlock(58800);
    State.LabelBuffer = PixelBlock(140);
    State.HelpSave = PixelBlock(58800);
    State.CurrentLetter = 65;
    State.PaintColour = 15;
    State.Running = 1;
    State.NumberLabels = 1;
    mouseReset();
    mouseRangeX();
    mouseRangeY();
    mouseSetPosition();
    drawBox(Frame.left, Frame.top, Frame.right, Frame.bottom, 0);
  }

  // Fills the picture area with a test pattern of every colour and a few black lines.
  static void PaintPattern() {
    for (int y = AreaTop; y <= AreaBottom; ++y)
      for (int x = AreaLeft; x <= AreaRight; ++x) setPixel(x, y, (x / 7 + y / 5) % 16);
  }
};
