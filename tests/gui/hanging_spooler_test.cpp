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

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class HangingSpooler : public ::testing::Test {
 protected:
  void SetUp() override {
    spoolers.begin();
    spoolers.Program("lp", "exec sleep 30");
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

  StandInPrinting spoolers;
  std::unique_ptr<SdlBackend> desktop;
};

TEST_F(HangingSpooler, TheWindowAnswersAKeyWithinASecond) {
  queueMenuKey();
  Clock::time_point typed;
  std::thread typist([&typed] {
    std::this_thread::sleep_for(300ms);  // the print is over by then, and the job with the stand-in
    typed = Clock::now();
    queueKeyPress(KeyB, 'b', 0, "b");
  });
  PrintPicture();
  const auto returned = Clock::now();
  typist.join();
  EXPECT_TRUE(sink_test::fs::exists(spoolers.dir / "pid1")) << "the job never reached the stand-in";
  EXPECT_LT(returned - typed, 250ms) << "the key waited for the spooler: it must end the wait at once";
  EXPECT_EQ(readKey(), "b");
}

TEST_F(HangingSpooler, TheSystemsRequestToEndEndsTheProgramAndTheStandIn) {
  spoolers.settings.graceSeconds = 0.3;
  desktop->usePrinter(makeDesktopPrinter(spoolers.settings));
  queueMenuKey();
  const auto start = Clock::now();
  std::thread system([] {
    std::this_thread::sleep_for(200ms);
    std::raise(SIGTERM);
  });
  bool ended = false;
  try {
    PrintPicture();
    for (const auto end = Clock::now() + 2s; Clock::now() < end;) readKey();  // the main loop, idle
  } catch (const ProgramEnded& end) {
    ended = end.exitCode == 128 + SIGTERM;
  }
  system.join();
  EXPECT_TRUE(ended);
  EXPECT_LT(Clock::now() - start, 1s);
  desktop.reset();  // as the program's end does
  EXPECT_TRUE(sink_test::Ended(spoolers.dir / "pid1")) << "the stand-in spooler outlived the program";
}

}  // namespace
