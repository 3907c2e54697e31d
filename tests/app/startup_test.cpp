// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the main loop and the end: what the child sees in turn and when.
#include "tests/support/scenario_fixture.h"
#include "tests/support/screen_text.h"

using StartupTest = ScenarioTest;

TEST_F(StartupTest, MascotPauseTitleWaitThenThePuzzleOfA) {
  std::string line1, line2, line3;
  bool titleAt9 = true, titleAt10 = false;
  int levelAtTitle = 0, mouseLevelPlaying = -9;
  At(1, [&] {
    line1 = CellText(1, 1, 50);
    line2 = CellText(2, 55, 19);
    line3 = CellText(3, 57, 13);
  });
  Click(2, 100, 100);  // does not end any wait; dispatched on the first pass of the main loop
  At(9.0, [&] { titleAt9 = CellText(2, 55, 7) != "ZINNABY"; });
  At(10.1, [&] {
    titleAt10 = CellText(2, 55, 7) != "ZINNABY";
    levelAtTitle = mouseDriver.level;
  });
  Key(TitleKey, "x");
  At(Playing, [&] { mouseLevelPlaying = mouseDriver.level; });
  EXPECT_EQ(Run(12), 3);
  EXPECT_EQ(line1, "   Bix the Moose says, \" Just a minute please... \"");
  EXPECT_EQ(line2, "ZINNABY Version 3.0");
  EXPECT_EQ(line3, "by Ivo Pardle");
  EXPECT_FALSE(titleAt9);
  EXPECT_TRUE(titleAt10);
  EXPECT_EQ(levelAtTitle, -2);
  EXPECT_EQ(mouseLevelPlaying, 0);
  // The puzzle of A is on the screen and the start-up click was tried on it as a miss.
  EXPECT_EQ(State.CurrentLetter, 65);
  EXPECT_EQ(State.LastClickLetter, 65);
  EXPECT_EQ(State.DotsReached, 0);
  EXPECT_EQ(pixel(300, 30), 15);
  EXPECT_EQ(pixel(200, 152), 0);  // dot 1 of A
  EXPECT_EQ(State.StartKey, "x");
}

TEST_F(StartupTest, AKeyTypedDuringThePauseEndsTheTitleWaitAtOnce) {
  bool puzzleShown = false;
  Key(3, "b");
  At(10.2, [&] { puzzleShown = pixel(300, 30) == 15 && pixel(200, 152) == 0; });
  EXPECT_EQ(Run(10.5), 3);
  EXPECT_TRUE(puzzleShown);
  EXPECT_EQ(State.CurrentLetter, 65);  // the key only ended the wait
}

TEST_F(StartupTest, ThePauseEndsAcrossMidnight) {
  HeadlessBackend late(86395);
  installBackend(late);
  resetMachine();
  bool title = false;
  late.at(86395 + 10.2, [&] { title = CellText(2, 55, 7) != "ZINNABY"; });
  late.stopAt(86395 + 11);
  EXPECT_EQ(RunProgram(), 3);
  EXPECT_TRUE(title);
}

TEST_F(StartupTest, AnArrowBeforeTheFirstPassIsAnOrdinaryKey) {
  Key(TitleKey, "x");
  Key(TitleKey, "right");  // read by the title wait's successor before the hot keys are armed
  EXPECT_EQ(Run(11), 3);
  EXPECT_EQ(State.CurrentLetter, 65);
}

TEST_F(StartupTest, EscShowsTheAboutBoxAndEndsWithExitCodeZero) {
  std::string about;
  Key(TitleKey, "x");
  Key(12, "esc");
  At(12.5, [&] { about = CellText(7, 25, 10); });  // the name, in light red
  Key(13, "a");
  EXPECT_EQ(Run(20), 0);
  EXPECT_EQ(about, "Ivo Pardle");
  int black = 0;
  for (uint8_t c : display.pages[0]) black += c == 0;
  EXPECT_EQ(black, 640 * 350);
}

// A platform that keeps the program (the desktop's kiosk) ends it only after a grown-up's Esc.
class KeptProgramTest : public StartupTest {
 protected:
  struct KeepingBackend : HeadlessBackend {
    using HeadlessBackend::HeadlessBackend;
    bool endAllowed() override { return endRequestTaken(); }
  };
  void SetUp() override {
    StartupTest::SetUp();
    installBackend(keeping);
    resetMachine();
  }
  int Run(double until) {
    keeping.stopAt(Start + until);
    return RunProgram();
  }
  void At(double moment, std::function<void()> action) { keeping.at(Start + moment, std::move(action)); }
  void Key(double moment, const std::string& name) {
    At(moment, [name] { keyPressed(*KeyForName(name, false, false)); });
  }
  KeepingBackend keeping{Start};
};

TEST_F(KeptProgramTest, EscAndExitShowTheAboutBoxThenThePictureIsBack) {
  Display::Page playing{};
  bool same[3] = {false, false, false};
  int levels[3] = {1, 1, 1};
  std::string about[2];
  auto compare = [&](int i) {
    return [&, i] {
      same[i] = display.pages[0] == playing;
      levels[i] = mouseDriver.level;
    };
  };
  Key(TitleKey, "x");
  At(12, [&] { playing = display.pages[0]; });
  Key(12.1, "esc");
  At(12.5, [&] { about[0] = CellText(7, 25, 10); });
  Key(13, "a");  // closes the about box: the puzzle of A, as it was
  At(13.5, compare(0));
  At(14, [] { pointerMoved(540, 315), buttonPressed(0), buttonReleased(0); });  // the exit control
  At(15, [] { pointerMoved(600, 200), buttonPressed(0), buttonReleased(0); });  // closes the box
  At(15.5, compare(1));
  // The grown-up's Esc taken by the help box ends nothing: the child's next Esc is a child's.
  Key(16, "f1");
  At(16.5, [] { queueEndRequest(); });
  Key(17, "esc");
  Key(17.5, "a");
  At(18, compare(2));
  At(19, [] { queueEndRequest(); });
  At(19.5, [&] { about[1] = CellText(7, 25, 10); });
  Key(20, "a");
  EXPECT_EQ(Run(30), 0);  // the grown-up's exit: the about box, then the end
  EXPECT_EQ(about[0], "Ivo Pardle");
  EXPECT_EQ(about[1], "Ivo Pardle");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(same[i]) << "the picture is back after end " << i;
    EXPECT_EQ(levels[i], 0) << "the pointer is shown after end " << i;
  }
  EXPECT_EQ(std::count(display.pages[0].begin(), display.pages[0].end(), 0), 640 * 350);
}

// Changed: a tap ends the title wait as a key does (taken with it: nothing is dispatched after),
// also one made during the mascot's pause; with young, keyboard-play or scan a mouse click does
// too. Without them a click still waits for a key.
struct TitleCase {
  const char* what;
  Options options;
  Pointing by;
  double at;
  bool ends;
};

Options With(bool Options::*flag) {
  Options options;
  options.*flag = true;
  return options;
}

Options Scanning() {
  Options options;
  options.scan = 2;
  return options;
}

class TitleWaitTest : public StartupTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleWaitTest, ATapOrWithTheChildrensOptionsAClickEndsIt) {
  const TitleCase& c = GetParam();
  setOptions(c.options);
  At(c.at, [&c] {
    pointerMoved(300, 200, c.by);
    buttonPressed(0, c.by);
    buttonReleased(0, c.by);
  });
  bool puzzle = true;
  At(11.5, [&] { puzzle = pixel(300, 30) == 15 && pixel(200, 152) == 0; });
  EXPECT_EQ(Run(12), 3);
  EXPECT_EQ(puzzle, c.ends);
  EXPECT_EQ(State.LastClickLetter, 0) << "no click was tried on the puzzle";
}

INSTANTIATE_TEST_SUITE_P(Title, TitleWaitTest,
                         ::testing::Values(TitleCase{"a tap", Options{}, Pointing::Finger, 10.6, true},
                                           TitleCase{"a tap during the pause", Options{}, Pointing::Finger, 3, true},
                                           TitleCase{"a click", Options{}, Pointing::Mouse, 10.6, false},
                                           TitleCase{"a click with young", With(&Options::young), Pointing::Mouse, 10.6,
                                                     true},
                                           TitleCase{"a click with keyboard play", With(&Options::keyboardPlay),
                                                     Pointing::Mouse, 10.6, true},
                                           TitleCase{"a click with the scan", Scanning(), Pointing::Mouse, 10.6, true}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// A class's names screen takes a tap on a name, and then the title a tap, as a tablet plays; with
// the scan the switch chooses the name the ring is on, and then leaves the title.
TEST_F(StartupTest, AClassPlaysByTapAndBySwitch) {
  for (const bool scanning : {false, true}) {
    SCOPED_TRACE(scanning ? "the scan" : "taps");
    HeadlessBackend machine(Start);
    installBackend(machine);
    resetMachine();
    Options options;
    options.children = "Ana, Ben";
    options.scan = scanning ? 1 : 0;
    setOptions(options);
    const Pointing by = scanning ? Pointing::Mouse : Pointing::Finger;
    const auto press = [by](int x, int y) {
      return [by, x, y] {
        if (by == Pointing::Finger) pointerMoved(x, y, by);
        buttonPressed(0, by);
        buttonReleased(0, by);
      };
    };
    bool onAna = false;
    machine.at(Start + 10.8, [&onAna] { onAna = mouseDriver.x == 115 && mouseDriver.y == 73; });
    machine.at(Start + 11, press(115, 73));  // Ana's button, the first; the ring's first place
    machine.at(Start + 12, press(300, 200));
    bool puzzle = false;
    machine.at(Start + 12.5, [&] { puzzle = pixel(300, 30) == 15 && pixel(200, 152) == 0; });
    machine.stopAt(Start + 13);
    EXPECT_EQ(RunProgram(), 3);
    if (scanning) {
      EXPECT_TRUE(onAna) << "the ring on the first name";
    }
    EXPECT_TRUE(puzzle);
    EXPECT_EQ(State.LastClickLetter, 0) << "the title's tap was tried on the puzzle";
  }
  installBackend(headless);
}
