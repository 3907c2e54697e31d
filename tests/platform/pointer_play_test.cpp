// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play and scanning as the machine serves them: nothing is trapped until the program
// asks; then Tab and Shift+Tab are counted and served as hot keys are, Space and Enter click
// where the pointer is, and the scan steps while the program waits, every button its switch.
#include "platform/pointer_play.h"

#include "tests/support/machine_fixture.h"

namespace {

int steps = 0, served = 0;
void step() {
  steps += targetSteps();
  ++served;
}

constexpr PcKey Tab{0x0F, false, 0, 9}, ShiftTab{0x0F, false, ShiftLeft | ShiftRight, 0}, Space{0x39, false, 0, ' '},
    Enter{0x1C, false, 0, 13}, KeypadEnter{0x1C, true, 0, 13}, CtrlSpace{0x39, false, CtrlKey, ' '},
    TabWithNumLock{0x0F, false, NumLockOn, 9};

class PointerPlayTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    mouseReset();
    mouseShow();
    steps = served = 0;
  }
  // Left releases the driver counted, and where the last was.
  int Clicks(int& x, int& y) {
    mouseReleaseCount();
    x = Mouse.MouseX;
    y = Mouse.MouseY;
    return Mouse.MouseButtons;
  }
};

TEST_F(PointerPlayTest, UntilTheProgramAsksTabSpaceAndEnterAreKeys) {
  for (const PcKey& key : {Tab, Space, Enter}) keyPressed(key);
  EXPECT_EQ(readKey(), "\t");
  EXPECT_EQ(readKey(), " ");
  EXPECT_EQ(readKey(), "\r");
  int x, y;
  EXPECT_EQ(Clicks(x, y), 0);
}

TEST_F(PointerPlayTest, TabsAreCountedAndServedAsAHotKeyIsSpaceAndEnterClickWhereThePointerIs) {
  onTargetKeys(step);
  keyPressed(Tab);
  keyPressed(TabWithNumLock);
  keyPressed(Tab);
  keyPressed(ShiftTab);
  EXPECT_EQ(served, 0) << "served at a step boundary, not at the press";
  readPixel(0, 0);
  EXPECT_EQ(served, 1);
  EXPECT_EQ(steps, 2);  // three on, one back: none lost
  pointTo(700, -5);     // held to the screen
  int x, y;
  for (const PcKey& key : {Space, Enter, KeypadEnter}) {
    keyPressed(key);
    EXPECT_EQ(Clicks(x, y), 1);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 0);
  }
  keyPressed(CtrlSpace);
  EXPECT_EQ(Clicks(x, y), 0);
  EXPECT_EQ(readKey(), " ") << "Ctrl+Space stays a key";
  EXPECT_EQ(readKey(), "") << "the others reached no readKey";
}

TEST_F(PointerPlayTest, TheScanStepsAtOnceThenEverySecondsWhileTheProgramWaits) {
  onScanStep(2, step);
  std::vector<double> moments;
  const double start = headless().now();
  while (headless().now() < start + 7) {
    const int before = served;
    readKey();  // a poll that finds nothing; the step runs at the next service
    readPixel(0, 0);
    if (served != before) moments.push_back(headless().now() - start);
  }
  ASSERT_EQ(moments.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(moments[i], 2.0 * i, 0.01) << i;
}

TEST_F(PointerPlayTest, EveryButtonAndSpaceAreTheSwitchAndTheScanStartsAgainAfterIt) {
  onScanStep(2, step);
  readKey();
  readPixel(0, 0);
  EXPECT_FALSE(scanClicked());
  const double start = headless().now();
  while (headless().now() < start + 1) readKey();
  pointerMoved(50, 60);
  buttonPressed(1);  // the right button
  buttonReleased(1);
  int x, y;
  EXPECT_EQ(Clicks(x, y), 1);
  EXPECT_EQ(x, 50);
  const int before = served;
  // The next step comes its seconds after the switch, and starts again.
  while (served == before) {
    readKey();
    readPixel(0, 0);
  }
  EXPECT_NEAR(headless().now() - start, 3.0, 0.01);
  EXPECT_TRUE(scanClicked());
  EXPECT_FALSE(scanClicked()) << "once";
  keyPressed(Space);
  EXPECT_EQ(Clicks(x, y), 1);
}

}  // namespace
