// SPDX-License-Identifier: GPL-3.0-or-later
// A print from the real desktop backend (on a window-less video driver) to a stand-in spooler
// that takes the job and never returns: the window answers a key within a second, the system's
// request to end still ends the program, and the stand-in is ended with it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/machine.h"
#include "platform/presenting/key_map.h"
#include "platform/sdl/scripted_input.h"
#include "platform/services.h"
#include "printing/printing.h"
#include "state/program_state.h"
#include "tests/platform/desktop/sink_fixture.h"
#include "tests/support/wait.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class HangingSpooler : public ::testing::Test {
 protected:
  void SetUp() override {
    spoolers.begin();
    spoolers.Program("lp", "exec sleep 600");
    useWindowlessDrivers("none");
    DesktopOptions options;
    options.fullScreen = false;
    std::string error;
    desktop = std::make_unique<SdlBackend>();
    ASSERT_TRUE(desktop->open(options, error)) << error;
    desktop->usePrinter(makeDesktopPrinter(spoolers.settings));
    installBackend(*desktop);
    resetMachine();
    initScreen();
    State = ProgramState{};
    State.AreaSave = PixelBlock(58800);
    fillBox(AreaLeft, AreaTop, AreaRight, AreaBottom, 15);
  }
  void TearDown() override {
    desktop.reset();
    spoolers.end();
  }

  // The menu's key "1", then the print until the job is with the stand-in.
  void queueMenuKey() { queueKeyPress(Key1, '1', 0, "1"); }
  // The print is over and its job with the stand-in, which hangs: the print waits for its verdict.
  bool jobWithTheStandIn() const {
    return WaitUntil([this] { return sink_test::fs::exists(spoolers.dir / "pid1"); });
  }

  StandInPrinting spoolers;
  std::unique_ptr<SdlBackend> desktop;
};

// A print waits at most a second for its verdict, unless a key comes first. Typed once the job
// is with the spooler, a key that did not end the wait would be answered almost a second later;
// half a second is far more than a loaded machine takes to answer one.
TEST_F(HangingSpooler, TheWindowAnswersAKeyWithinASecond) {
  queueMenuKey();
  Clock::time_point typed;
  bool reached = false;
  std::thread typist([&] {
    reached = jobWithTheStandIn();
    typed = Clock::now();
    queueKeyPress(KeyB, 'b', 0, "b");
  });
  PrintPicture();
  const auto returned = Clock::now();
  typist.join();
  ASSERT_TRUE(reached) << "the job never reached the stand-in";
  EXPECT_LT(returned - typed, 500ms) << "the key waited for the spooler: it must end the wait at once";
  EXPECT_EQ(readKey(), "b");
}

TEST_F(HangingSpooler, TheSystemsRequestToEndEndsTheProgramAndTheStandIn) {
  spoolers.settings.graceSeconds = 0.3;
  desktop->usePrinter(makeDesktopPrinter(spoolers.settings));
  queueMenuKey();
  std::thread system([this] {
    jobWithTheStandIn();
    std::raise(SIGTERM);
  });
  bool ended = false;
  try {
    PrintPicture();
    for (const auto end = Clock::now() + HangLimit; Clock::now() < end;) readKey();  // the main loop, idle
  } catch (const ProgramEnded& end) {
    ended = end.exitCode == 128 + SIGTERM;
  }
  system.join();
  EXPECT_TRUE(ended) << "the program went on";
  desktop.reset();  // as the program's end does
  EXPECT_TRUE(sink_test::Ended(spoolers.dir / "pid1")) << "the stand-in spooler outlived the program";
}

}  // namespace
