// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend on a window-less video driver: events queued as the window system
// would deliver them, read back as the machine's keys, pointer, buttons and touches; the frame
// read back from the window; tunes, a language without a voice, quitting, the kiosk's lock and
// the clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "colouring/colouring.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse_machine.h"
#include "platform/presenting/key_map.h"
#include "platform/sdl/scripted_input.h"
#include "platform/services.h"
#include "settings/language.h"
#include "state/program_state.h"
#include "tests/support/wait.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

int hotKeyRuns = 0;
void countHotKey() { ++hotKeyRuns; }

// Idles as a program in its main loop does, until the backend has asked the window system at
// least once since (it does every 2 ms) and taken every event queued.
void idle(SdlBackend& desktop) {
  const auto asked = Clock::now() + std::chrono::milliseconds(3);
  WaitUntil(
      [&] {
        const bool late = Clock::now() > asked;
        desktop.idlePoll(false, Poll::Keys);
        return late && !inputQueued();
      },
      HangLimit, Clock::duration::zero());
}

// The desktop backend with its idle polls counted, so that a finger on another thread can wait
// until the program has looked at the pointer again: it has once it comes to an empty poll after
// no work, with every event queued before then taken.
class CountedPolls : public Backend {
 public:
  explicit CountedPolls(SdlBackend& desktop) : desktop_(desktop) {}
  void pump() override { desktop_.pump(); }
  void idlePoll(bool busy, Poll poll) override {
    if (!busy && !inputQueued()) ++settled;
    desktop_.idlePoll(busy, poll);
  }
  double timeOfDay() override { return desktop_.timeOfDay(); }
  void playNotes(const std::vector<Note>& notes, const std::string& notation) override {
    desktop_.playNotes(notes, notation);
  }
  void beep(int hz, int ticks) override { desktop_.beep(hz, ticks); }
  PrinterSink& printer() override { return desktop_.printer(); }

  std::atomic<long> settled{0};

 private:
  SdlBackend& desktop_;
};

class DesktopBackendTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    useWindowlessDrivers(GetParam());
    DesktopOptions options;
    options.fullScreen = false;
    options.windowWidth = 800;  // wider than 4:3: the letterbox is 640 x 480 at x = 80
    options.windowHeight = 480;
    std::string error;
    ASSERT_TRUE(desktop.open(options, error)) << error;
    installBackend(desktop);
    resetMachine();
    hotKeyRuns = 0;
  }

  void idle() { ::idle(desktop); }

  // All buttons up, one left release at dot 1 of B (247,109), and this many right releases.
  static void expectOneLeftClickAtDotOne(int rightReleases) {
    EXPECT_EQ(mouseDriver.buttons, 0);
    EXPECT_EQ(mouseDriver.releases[0], 1);
    EXPECT_EQ(mouseDriver.releaseX[0], 247);
    EXPECT_EQ(mouseDriver.releaseY[0], 109);
    EXPECT_EQ(mouseDriver.releases[1], rightReleases);
  }

  // Idles until the window shows the colour at (x, y).
  bool shows(int x, int y, uint32_t rgb) {
    return WaitUntil(
        [&] {
          desktop.idlePoll(false, Poll::Keys);
          return windowPixel(desktop, x, y) == rgb;
        },
        HangLimit, Clock::duration::zero());
  }

  SdlBackend desktop;
};

TEST_P(DesktopBackendTest, KeysReachTheMachineWithTheirTypedCharacters) {
  queueKeyPress(KeyB, 'b', 0, "b");
  queueKeyPress(Key2, '2', ModShift, "\"");  // a layout where Shift 2 types a quote
  queueKeyPress(KeyA, 'a', ModShift);        // no text came: the key's own character
  queueKeyPress(KeyLeft, 0, 0);
  queueKeyPress(KeyLeftShift, 0, ModShift);  // a PC queues nothing for Shift
  queueKeyPress(KeyEscape, 27, 0);
  idle();
  EXPECT_EQ(readKey(), "b");
  EXPECT_EQ(readKey(), "\"");
  EXPECT_EQ(readKey(), "A");
  EXPECT_EQ(readKey(), std::string("\0\x4b", 2));
  EXPECT_EQ(readKey(), "\x1b");
  EXPECT_EQ(readKey(), "");
}

TEST_P(DesktopBackendTest, FullScreenKeysToggleTheWindowAndNeverReachTheProgram) {
  queueKeyPress(KeyF11, 0, 0);
  idle();
  EXPECT_TRUE(windowIsFullScreen(desktop));
  queueKeyPress(KeyReturn, 13, ModAlt);
  idle();
  EXPECT_FALSE(windowIsFullScreen(desktop));
  EXPECT_EQ(readKey(), "");
  queueKeyPress(KeyReturn, 13, 0);  // Enter alone is the program's
  idle();
  EXPECT_EQ(readKey(), "\r");
}

TEST_P(DesktopBackendTest, ClicksAreMappedThroughTheLetterbox) {
  queuePointer(80 + 320, 240);
  idle();
  EXPECT_EQ(mouseDriver.x, 320);
  EXPECT_EQ(mouseDriver.y, 175);

  // Dot 1 of B, its centre (247,109) at window (80 + 247.5, 109.5 x 480/350).
  queueButton(0, true, 80 + 247, 150);
  idle();
  EXPECT_EQ(mouseDriver.buttons, 1);
  queueButton(0, false, 80 + 247, 150);
  queueButton(1, true, 10, 479);  // in the bar: the screen's edge
  queueButton(1, false, 10, 479);
  queueButton(2, true, 100, 100);  // the middle button is not the program's
  idle();
  expectOneLeftClickAtDotOne(1);
  EXPECT_EQ(mouseDriver.releaseX[1], 0);
  EXPECT_EQ(mouseDriver.releaseY[1], 349);
}

// While scanning every button is the switch: it clicks where the scan put the pointer, wherever
// the mouse that makes it lies. A move of the mouse still moves the pointer.
TEST_P(DesktopBackendTest, WhileScanningAButtonClicksWhereTheRingIs) {
  onScanStep(2, countHotKey);
  pointTo(247, 109);  // dot 1 of B, where a step put the ring
  queueButton(1, true, 10, 479);
  queueButton(1, false, 10, 479);
  idle();
  expectOneLeftClickAtDotOne(0);
  queuePointer(80 + 320, 240);
  idle();
  EXPECT_EQ(mouseDriver.x, 320);
  EXPECT_EQ(mouseDriver.y, 175);
}

TEST_P(DesktopBackendTest, ATapIsOneClickWhereItTouched) {
  queuePointer(700, 50);
  queueTouch(desktop, Touch::Down, 7, 80 + 247, 150);  // dot 1 of B
  idle();
  EXPECT_EQ(mouseDriver.x, 247);  // the pointer went there with the touch
  EXPECT_EQ(mouseDriver.y, 109);
  EXPECT_EQ(mouseDriver.buttons, 1);
  queueTouch(desktop, Touch::Down, 8, 500, 400, false);  // a second finger meanwhile is no second click
  queueTouch(desktop, Touch::Up, 8, 500, 400, false);
  queueTouch(desktop, Touch::Up, 7, 80 + 247, 150);
  idle();
  expectOneLeftClickAtDotOne(0);
}

TEST_P(DesktopBackendTest, ADragWithThePencilOnDraws) {
  CountedPolls counted(desktop);
  installBackend(counted);
  mouseShow();
  fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  State.UndoSave = PixelBlock(58800);
  // A finger drags from (100,100) to (200,100) in steps of 10 pixels: the click where it starts
  // (once it has gone beyond a tap's wobble) begins the stroke, as the dispatcher would, and the
  // click where it lifts ends it. Each move waits until the backend has taken it and the program
  // has sampled the pointer since.
  std::atomic<bool> stroking{false};
  auto toWindow = [](int x) { return 80 + int((x + 0.5) * 640 / ScreenWidth); };
  auto settle = [&] {
    const long seen = counted.settled;  // the move is queued already
    return WaitUntil([&] { return counted.settled > seen; });
  };
  bool followed = true;
  int resumed = 0;  // the first move the stroke follows
  std::thread finger([&] {
    const int y = int((100 + 0.5) * 480 / ScreenHeight);
    queueTouch(desktop, Touch::Down, 3, toWindow(100), y);
    for (int x = 110; x <= 200 && followed; x += 10) {
      queueTouch(desktop, Touch::Move, 3, toWindow(x), y);
      followed = settle();
      if (resumed == 0 && stroking) resumed = x + 10;
    }
    queueTouch(desktop, Touch::Up, 3, toWindow(200), y);
  });
  const bool clicked = WaitUntil(
      [] {
        mouseReleaseCount();
        return Mouse.MouseButtons != 0;
      },
      HangLimit, Clock::duration::zero());
  stroking = true;
  if (clicked) {
    EXPECT_EQ(Mouse.MouseX, 100);
    PencilStroke();  // ends on the click where the finger lifted
  }
  finger.join();
  installBackend(desktop);
  ASSERT_TRUE(clicked) << "the drag made no click where it started";
  ASSERT_TRUE(followed) << "the backend stopped taking the finger's moves";
  EXPECT_EQ(readPixel(100, 100), 0) << "the stroke's first sample is where the finger went down";
  EXPECT_LT(resumed, 140) << "the drag began late";
  for (int x = resumed; x <= 200; x += 10)
    EXPECT_TRUE(readPixel(x, 100) == 0 && readPixel(x - 1, 99) == 0) << "no sample where the finger was at " << x;
  EXPECT_EQ(readPixel(150, 110), 15);
  EXPECT_EQ(readPixel(201, 100), 15);
}

TEST_P(DesktopBackendTest, WindowShowsTheVisiblePageLetterboxedWithThePointer) {
  display.pages[0].fill(15);
  display.pages[1].fill(4);
  ++display.visibleChanges;
  ASSERT_TRUE(shows(400, 240, 0xFFFFFF));
  EXPECT_EQ(windowPixel(desktop, 40, 240), 0x000000u);   // left bar
  EXPECT_EQ(windowPixel(desktop, 760, 240), 0x000000u);  // right bar

  display.paletteRegisters[15] = 0x3E;  // a palette change alone is presented
  EXPECT_TRUE(shows(400, 240, 0xFFFF55));

  display.visiblePage = 1;  // and so is a page flip
  EXPECT_TRUE(shows(400, 240, 0xAA0000));

  // The arrow's tip at screen (320,175) is window (400,240); shown while the level is 0.
  mouseDriver.level = 0;
  EXPECT_TRUE(shows(400, 240, 0x000000));
  EXPECT_EQ(display.pages[1][175 * ScreenWidth + 320], 4);  // drawn over the frame only
  mouseDriver.level = -1;
  EXPECT_TRUE(shows(400, 240, 0xAA0000));
}

TEST_P(DesktopBackendTest, TunesRecordInputButRunNoHotKeyWhilePlaying) {
  onHotKey(1, countHotKey);
  enableHotKey(1);
  const std::vector<Note> tune = {{440, 0.1, 0.15}, {0, 0, 0.1}};
  queueKeyPress(KeyF1, 0, 0);
  queueKeyPress(KeyC, 'c', 0, "c");
  const auto start = Clock::now();
  desktop.playNotes(tune, "L8 A P8");
  // A speaker hands over its last samples a buffer before they end.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_EQ(hotKeyRuns, 0);
  EXPECT_EQ(readKey(), "c");  // the step boundary serves F1 now
  EXPECT_EQ(hotKeyRuns, 1);
}

// With keep-clicks a tap waiting cuts a tune short; the arrow is not drawn under a finger, and is
// again once the mouse moves.
TEST_P(DesktopBackendTest, AKeptTapCutsATuneShortAndHasNoArrow) {
  display.pages[0].fill(15);
  ++display.visibleChanges;
  mouseDriver.level = 0;
  keepEachRelease(true);
  queueTouch(desktop, Touch::Down, 7, 400, 240);  // screen (320,175), where the arrow's tip is
  queueTouch(desktop, Touch::Up, 7, 400, 240);
  const auto start = Clock::now();
  desktop.playNotes({{440, 3, 3}}, "L1 A");  // 3 s
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_EQ(mouseDriver.fingerReleases, 1);
  EXPECT_TRUE(shows(400, 240, 0xFFFFFF)) << "an arrow under the finger";
  queuePointer(401, 240);
  EXPECT_TRUE(shows(401, 240, 0x000000)) << "no arrow for the mouse";
}

TEST_P(DesktopBackendTest, BeepReturnsAtOnceAndATuneWaitsBehindIt) {
  const auto start = Clock::now();
  desktop.beep(880, 55);  // 3 s: a beep that waited would take them all
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
  desktop.playNotes({{440, 0.05, 0.05}}, "L64 A");
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(2900));
}

TEST_P(DesktopBackendTest, ClosingTheWindowEndsTheProgramWithCodeZero) {
  queueWindowClose(desktop);
  try {
    idle();
    FAIL() << "the program went on";
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_THROW(readPixel(0, 0), ProgramEnded);  // every later service ends it too
}

TEST_P(DesktopBackendTest, QuitEndsATune) {
  queueQuit();
  const auto start = Clock::now();
  EXPECT_THROW(desktop.playNotes({{440, 120.0, 120.0}}, "L1 A"), ProgramEnded);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(60)) << "the tune played on";
}

// The window system going away (the window library's quit event) ends the program with status 1.
TEST_P(DesktopBackendTest, QuitReachesAProgramThatOnlyPumps) {
  queueQuit();
  int calls = 0;
  try {
    for (const auto end = Clock::now() + HangLimit; Clock::now() < end; ++calls) desktop.pump();
    FAIL() << "pumping went on";
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.exitCode, 1);
  }
  EXPECT_GE(calls, 1);  // not on the first pump: pumps are counted before events are read
}

// Each signal that ends a program by default ends it through the program's own end, with
// 128 + the signal's number.
TEST_P(DesktopBackendTest, EndingSignalsEndTheProgramWithTheirStatus) {
  for (const auto& [signal, status] : {std::pair{SIGHUP, 129}, {SIGINT, 130}, {SIGQUIT, 131}, {SIGTERM, 143}}) {
    SCOPED_TRACE(signal);
    std::raise(signal);
    try {
      idle();
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnded& end) {
      EXPECT_EQ(end.exitCode, status);
    }
  }
}

TEST_P(DesktopBackendTest, TimeOfDayIsLocalTime) {
  auto secondsToday = [] {
    const auto now = std::chrono::system_clock::now();
    const auto whole = std::chrono::floor<std::chrono::seconds>(now);
    const std::time_t t = std::chrono::system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + std::chrono::duration<double>(now - whole).count();
  };
  const double before = secondsToday();
  double read = desktop.timeOfDay(), after = secondsToday();
  if (after < before) {  // midnight came between the reads
    after += 86400;
    if (read < before) read += 86400;
  }
  EXPECT_GE(read, before);
  EXPECT_LE(read, after);
}

// A language the program has no texts in is said once, and its texts and words are English, which
// has a voice: nothing is said about a voice, with a sound device or without one. (A language
// with texts and no voice of espeak-ng would be said once by the voice: espeak_voice_test.)
TEST_P(DesktopBackendTest, ALanguageWithoutTextsIsSaidOnceAndSpeaksEnglish) {
  const std::string code = "q" + std::string(1, GetParam()[0]);  // one of its own: said once a run
  ::testing::internal::CaptureStderr();
  const std::string language = chooseLanguage(code);
  desktop.say({language, "B"});
  desktop.say({language, "light blue"});
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string named = "\"" + code + "\"";
  size_t lines = 0;
  for (size_t at = said.find(named); at != std::string::npos; at = said.find(named, at + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << said;
  EXPECT_EQ(said.find("voice"), std::string::npos) << said;
  EXPECT_EQ(language, "en");
}

// Without a sound device (the case on a machine without one) and with a stand-in device.
INSTANTIATE_TEST_SUITE_P(Speaker, DesktopBackendTest, ::testing::Values("none", "dummy"));

class KioskBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useWindowlessDrivers("none");
    DesktopOptions options;
    options.kiosk = true;
    options.fullScreen = false;  // the lock holds the whole screen all the same
    std::string error;
    ASSERT_TRUE(desktop.open(options, error)) << error;
    installBackend(desktop);
    resetMachine();
  }
  void idle() { ::idle(desktop); }
  SdlBackend desktop;
};

TEST_F(KioskBackendTest, TheWindowStaysFullScreenAndOpenAndTheProgramKeepsRunning) {
  EXPECT_TRUE(windowIsFullScreen(desktop));
  queueWindowClose(desktop);
  queueKeyPress(KeyF11, 0, 0);
  queueKeyPress(KeyReturn, 13, ModAlt);
  EXPECT_NO_THROW(idle());
  EXPECT_TRUE(windowIsFullScreen(desktop));
  EXPECT_EQ(readKey(), "");  // none of them reached the program
  EXPECT_FALSE(desktop.endAllowed());
  std::raise(SIGTERM);  // the system's request to end still ends it
  EXPECT_THROW(idle(), ProgramEnded);
}

// Ctrl+Shift+Q asks for the end through the program's Esc (its about box), and one more key, once
// every key is up, takes it; a click does not.
TEST_F(KioskBackendTest, CtrlShiftQThenOneMoreKeyOnceEveryKeyIsUpEnds) {
  queueKeyPress(KeyLeftCtrl, 0, ModCtrl);
  queueKeyPress(KeyQ, 'q', ModCtrl);  // Ctrl+Q alone is an ordinary key
  queueKeyRelease(KeyQ, 'q', ModCtrl);
  idle();
  EXPECT_EQ(readKey(), "\x11");
  queueKeyPress(KeyLeftShift, 0, ModCtrl | ModShift);
  queueKeyPress(KeyQ, 'q', ModCtrl | ModShift);
  queueKeyRelease(KeyQ, 'q', ModCtrl | ModShift);
  idle();
  EXPECT_EQ(readKey(), "\x1b");  // the program's way to its about box and end
  EXPECT_FALSE(desktop.endAllowed());
  queueKeyRelease(KeyLeftShift, 0, ModCtrl);
  queueKeyRelease(KeyLeftCtrl, 0, 0);
  queueButton(0, true, 100, 100);
  queueButton(0, false, 100, 100);
  idle();
  EXPECT_FALSE(desktop.endAllowed());  // every key is up, and no key has come
  queueKeyPress(KeyX, 'x', 0, "x");
  idle();
  EXPECT_EQ(readKey(), "x");  // the about box's key
  EXPECT_TRUE(desktop.endAllowed());
}

// Changed: the other keys of the press that held Ctrl+Shift+Q were the farewell's key.
TEST_F(KioskBackendTest, OneSlapOnTheKeyboardEndsNothing) {
  queueKeyPress(KeyLeftShift, 0, ModShift);
  queueKeyPress(KeyLeftCtrl, 0, ModCtrl | ModShift);
  queueKeyPress(KeyQ, 'q', ModCtrl | ModShift);
  queueKeyPress(KeyA, 'a', ModCtrl | ModShift);
  for (uint16_t key : {KeyA, KeyQ, KeyLeftCtrl, KeyLeftShift}) queueKeyRelease(key, 0, 0);
  idle();
  EXPECT_EQ(readKey(), "\x1b");
  EXPECT_EQ(readKey(), "");  // the A of the same press reaches nobody
  queueKeyPress(KeyX, 'x', 0, "x");
  idle();
  EXPECT_EQ(readKey(), "x");
  EXPECT_FALSE(desktop.endAllowed());
}

TEST_F(KioskBackendTest, CtrlShiftQHeldTwoSecondsEnds) {
  queueKeyPress(KeyLeftCtrl, 0, ModCtrl);
  queueKeyPress(KeyLeftShift, 0, ModCtrl | ModShift);
  queueKeyPress(KeyQ, 'q', ModCtrl | ModShift);
  idle();
  EXPECT_EQ(readKey(), "\x1b");
  EXPECT_FALSE(desktop.endAllowed());
  EXPECT_TRUE(WaitUntil(
      [&] {
        desktop.idlePoll(false, Poll::Keys);
        return keyWaiting();
      },
      HangLimit, Clock::duration::zero()));
  EXPECT_EQ(readKey(), "\x1b");  // taken by the about box: the end
  EXPECT_TRUE(desktop.endAllowed());
}

}  // namespace
