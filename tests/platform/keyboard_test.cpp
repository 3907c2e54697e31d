// SPDX-License-Identifier: GPL-3.0-or-later
// Key texts and the hot-key trap: matching rules, pending order, held keys and nesting.
#include <string>

#include "tests/support/machine_fixture.h"

namespace {

std::string trace;
int nestedRuns = 0;

void traceA() { trace += 'A'; }
void traceB() { trace += 'B'; }

// While it runs, presses of its own key and of F2 arrive.
void nestingHandler() {
  trace += '[';
  if (nestedRuns++ == 0) {
    keyPressed(PcKey{0x3B, false, 0, 0});  // F1 again, while held
    keyPressed(PcKey{0x3C, false, 0, 0});  // F2
    keyPressed(PcKey{0x3B, false, 0, 0});
  }
  readPixel(0, 0);  // a step boundary inside the handler: F2 runs here, F1 waits
  trace += ']';
}

}  // namespace

class KeyboardTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    trace.clear();
    nestedRuns = 0;
  }
};

TEST_F(KeyboardTest, ReadKeyTexts) {
  EXPECT_EQ(readKey(), "");
  press(0x1E, 'a');
  press(0x01, 27);
  press(0x4B, 0, true);  // cursor-block left, nothing trapped yet
  press(0x3B);           // F1, not enabled
  EXPECT_EQ(readKey(), "a");
  EXPECT_EQ(readKey(), "\x1b");
  EXPECT_EQ(readKey(), std::string("\0\x4b", 2));
  EXPECT_EQ(readKey(), std::string("\0\x3b", 2));
  EXPECT_EQ(readKey(), "");
}

TEST_F(KeyboardTest, MatchingRulesOfPredefinedAndUserKeys) {
  for (int k : {1, 2, 12, 13, 15, 16}) {
    onHotKey(k, traceA);
    enableHotKey(k);
  }
  defineHotKey(15, 128, 75);
  defineHotKey(16, 128, 77);
  struct Case {
    const char* name;
    PcKey key;
    bool trapped;
  } cases[] = {
      {"F1", {0x3B, false, 0, 0}, true},
      {"F2 with Shift", {0x3C, false, 3, 0}, true},
      {"F3 not enabled", {0x3D, false, 0, 0}, false},
      {"keypad left", {0x4B, false, 0, 0}, true},
      {"keypad 6 with Num Lock", {0x4D, false, NumLockOn, '6'}, true},
      {"keypad up not enabled", {0x48, false, 0, 0}, false},
      {"cursor-block left", {0x4B, true, 0, 0}, true},
      {"cursor-block right", {0x4D, true, 0, 0}, true},
      {"cursor-block left with Caps Lock", {0x4B, true, CapsLockOn, 0}, false},
      {"cursor-block right with Num Lock", {0x4D, true, NumLockOn, 0}, false},
      {"cursor-block left with Shift", {0x4B, true, 3, 0}, false},
      {"letter", {0x1E, false, 0, 'a'}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    keyPressed(c.key);
    EXPECT_EQ(readKey().empty(), c.trapped);
    EXPECT_EQ(trace, c.trapped ? "A" : "");
  }
}

TEST_F(KeyboardTest, PendingHandlersRunInPressOrderAtTheNextStep) {
  onHotKey(1, traceA);
  onHotKey(2, traceB);
  enableHotKey(1);
  enableHotKey(2);
  press(0x3C);
  press(0x3B);
  press(0x3C);  // already pending: adds nothing
  EXPECT_EQ(trace, "");
  readPixel(0, 0);
  EXPECT_EQ(trace, "BA");
}

TEST_F(KeyboardTest, HeldKeyRunsOnceMoreAndOtherKeysNest) {
  onHotKey(1, nestingHandler);
  onHotKey(2, traceB);
  enableHotKey(1);
  enableHotKey(2);
  press(0x3B);
  serviceHotKeys();
  // F2 ran inside the first run; F1, pressed twice while held, ran once more afterwards.
  EXPECT_EQ(trace, "[B][]");
}

TEST_F(KeyboardTest, NoHandlerRunsWhilePageOneIsActive) {
  onHotKey(1, traceA);
  enableHotKey(1);
  setPages(1, 0);
  press(0x3B);
  fillBox(0, 0, 5, 5, 4);
  EXPECT_EQ(trace, "");
  setPages(0, 0);
  readPixel(0, 0);
  EXPECT_EQ(trace, "A");
}

TEST_F(KeyboardTest, HotKeyPressedTwiceDuringATuneRunsOnceAfterIt) {
  onHotKey(2, traceA);
  enableHotKey(2);
  headless().at(headless().now() + 0.5, [] { keyPressed(PcKey{0x3C, false, 0, 0}); });
  headless().at(headless().now() + 0.9, [] { keyPressed(PcKey{0x3C, false, 0, 0}); });
  const double start = headless().now();
  playTune("T180 o2 P24 P8 L8 FFF L2 D");
  EXPECT_EQ(trace, "");
  EXPECT_NEAR(headless().now() - start, 1.0 / 18 + 1.0 / 6 + 3.0 / 6 + 2.0 / 3, 1e-6);
  readPixel(0, 0);
  EXPECT_EQ(trace, "A");
}
