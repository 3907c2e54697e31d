// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop printer without a CUPS scheduler, against stand-in spoolers on a private PATH:
// one raw job per print, lpr when there is no lp, a device when there is neither, the cause of
// a refusal in a parent's words, and a spooler that hangs given up and ended.
#include <sys/wait.h>

#include <atomic>

#include "tests/platform/desktop/sink_fixture.h"

using namespace sink_test;

using SpoolerSinkTest = SinkTest;

TEST_F(SpoolerSinkTest, EachPrintIsOneRawJobForLp) {
  KeepingSpooler("lp");
  KeepingSpooler("lpr");  // lp comes first
  const std::string first = EveryByte(10000), second = "\x1b@\r\n";
  settings.destination = "zinnaby-queue";
  auto sink = makeDesktopPrinter(settings);
  EXPECT_TRUE(sink->finishJob(Finished()));  // no print yet: no job
  EXPECT_FALSE(sink->jobOnItsWay());
  ASSERT_TRUE(Send(*sink, first.substr(0, 1)));
  ASSERT_TRUE(Send(*sink, first.substr(1, 5000)));
  EXPECT_FALSE(Started(1));  // nothing reaches the spooler before the print is finished
  EXPECT_EQ(Print(*sink, first.substr(5001)), std::nullopt);
  EXPECT_EQ(sink->delivered(), "The page is on its way to \"zinnaby-queue\".");
  EXPECT_EQ(sink->delivered(), "");                                // told once
  EXPECT_EQ(Print(*sink, second, Finished(false)), std::nullopt);  // an aborted print's bytes go too
  EXPECT_EQ(sink->delivered(), "") << "a stopped print is no page on its way";
  EXPECT_EQ(Job(1), first);
  EXPECT_EQ(Job(2), second);
  EXPECT_EQ(Args(1), "-o raw -d zinnaby-queue\n");
  EXPECT_FALSE(Started(3));

  auto byDefault = makeDesktopPrinter(DesktopPrinterSettings{"", {}});  // lp finds PRINTER, LPDEST itself
  EXPECT_EQ(Print(*byDefault, second), std::nullopt);
  EXPECT_EQ(Args(3), "-o raw\n");
  EXPECT_EQ(byDefault->delivered(), "The page is on its way to the printer.");
}

std::atomic<int> verdictsReady{0};
void countVerdict() { ++verdictsReady; }

// A program resting until its next event is woken for each verdict there is to tell, before the
// job counts as delivered: a page on its way and a refusal, not the bytes of a stopped print.
TEST_F(SpoolerSinkTest, EachVerdictToTellWakesTheProgram) {
  Program("lp", "if [ $n = 3 ]; then exit 1; fi; cat > /dev/null");
  settings.verdictReady = countVerdict;
  auto sink = makeDesktopPrinter(settings);
  EXPECT_EQ(Print(*sink, "page"), std::nullopt);
  EXPECT_EQ(verdictsReady, 1);
  EXPECT_EQ(Print(*sink, "stopped", Finished(false)), std::nullopt);
  EXPECT_EQ(verdictsReady, 1);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(Print(*sink, "refused"));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(verdictsReady, 2);
}

TEST_F(SpoolerSinkTest, LprWhenThereIsNoLpAndADeviceWhenThereIsNeither) {
  KeepingSpooler("lpr");
  settings.destination = "zinnaby-queue";
  EXPECT_EQ(Print(*makeDesktopPrinter(settings), "abc"), std::nullopt);
  EXPECT_EQ(Job(1), "abc");
  EXPECT_EQ(Args(1), "-o raw -P zinnaby-queue\n");

  fs::remove(dir / "bin" / "lpr");
  const fs::path device = dir / "lp0";
  std::ofstream(device).close();
  settings.devices = {(dir / "usb" / "lp0").string(), device.string()};
  auto sink = makeDesktopPrinter(settings);
  EXPECT_EQ(Print(*sink, "one"), std::nullopt);
  EXPECT_EQ(Print(*sink, "two"), std::nullopt);
  EXPECT_EQ(ReadFile(device), "onetwo");
}

TEST_F(SpoolerSinkTest, RefusalsNameTheirCauseForAParent) {
  const std::string none = "none";
  const struct {
    const char* what;
    std::string spooler;  // the stand-in lp's body; "none" for no spooler at all
    std::string device;
    const char* line;       // what the box says first
    const char* technical;  // what standard error says too
  } cases[] = {
      // lp asks the scheduler that did not answer: it knows no default and no queue.
      {"no default", "cat > /dev/null; echo 'lp: Error - No default destination.' >&2; exit 1", "",
       "The print spooler is not running.", "No default destination"},
      {"no such queue", "echo 'lp: Error - The printer or class does not exist.' >&2; exit 1", "",
       "The print spooler is not running.", "does not exist"},
      {"CUPS' own lp", "exec /usr/bin/lp \"$@\"", "", "The print spooler is not running.", "lp: "},
      {"rejecting", "echo 'lp: Destination \"q\" is not accepting jobs.' >&2; exit 1", "",
       "The printer \"q\" takes no pages now.", "not accepting"},
      {"no scheduler", "echo 'lp: Error - Scheduler is not running.' >&2; exit 1", "",
       "The print spooler is not running.", "Scheduler is not running"},
      {"ends before reading", "exit 0", "", "The printer \"q\" did not take the page.", "stopped reading"},
      {"hangs", "exec sleep 600", "", "The printer \"q\" does not answer.", "did not finish in time"},
      {"device out of paper", none, "/dev/full", "The printer \"/dev/full\" is out of paper.", "No space"},
      {"nothing at all", none, "/nonexistent/lp0", "No printer is set up.", "no lp or lpr"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir / "bin");
    fs::create_directory(dir / "bin");
    fs::remove(dir / "count");
    if (c.spooler != none) Program("lp", c.spooler);
    settings.destination = "q";
    settings.devices = {c.device};
    // Only a spooler that hangs is given up: every other has all the time a loaded machine needs.
    settings.timeoutSeconds = c.spooler == "exec sleep 600" ? 0.5 : 600;
    auto sink = makeDesktopPrinter(settings);
    ::testing::internal::CaptureStderr();
    // More than a pipe holds: a closed pipe must come back as a refusal, not end the program.
    const auto fault = Print(*sink, EveryByte(1 << 20));
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(fault) << c.what;
    ASSERT_EQ(fault->message.size(), 1u) << c.what << ": no gallery, so no word of a saved page";
    EXPECT_EQ(fault->message[0], c.line) << c.what;
    EXPECT_NE(said.find(c.line), std::string::npos) << said;
    EXPECT_NE(said.find(c.technical), std::string::npos) << c.what << ": " << said;
    if (c.spooler != none) {
      EXPECT_NE(said.find("no CUPS scheduler answers at " + (dir / "no-scheduler.sock").string() + "; lp"),
                std::string::npos)
          << c.what << ": " << said;
      EXPECT_TRUE(Ended(dir / "pid1")) << c.what << ": the stand-in spooler was left running";
    }
  }
}

TEST_F(SpoolerSinkTest, AfterARefusalTheNextPrintIsAFreshJob) {
  Program("lp", "if [ $n = 1 ]; then exec sleep 600; fi; cat > " + dir.string() + "/job$n");
  settings.timeoutSeconds = 5;  // the fresh job gets as long as the hanging one: far more than it needs
  auto sink = makeDesktopPrinter(settings);
  const auto fault = Print(*sink, EveryByte(1 << 20));
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->message[0], "The printer does not answer.");
  EXPECT_EQ(Print(*sink, "fresh"), std::nullopt);
  EXPECT_EQ(Job(2), "fresh");
}

TEST_F(SpoolerSinkTest, AnUnfinishedPrintIsNeverSubmitted) {
  Program("lp", "cat > /dev/null && echo submitted > " + dir.string() + "/submitted");
  {
    auto sink = makeDesktopPrinter(settings);
    ASSERT_TRUE(Send(*sink, EveryByte(100000)));
  }  // the program ends in the middle of a print
  EXPECT_FALSE(Started(1));
}

// A spooler still at work when the program ends is given a moment, then stopped; so is one
// whose program is killed outright.
TEST_F(SpoolerSinkTest, AHangingSpoolerIsEndedWhenTheProgramEnds) {
  Program("lp", "exec sleep 600");
  settings.graceSeconds = 0.2;
  settings.timeoutSeconds = 600;  // only the program's end stops it
  {
    auto sink = makeDesktopPrinter(settings);
    ASSERT_TRUE(Send(*sink, "page"));
    ASSERT_TRUE(sink->finishJob(Finished()));
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir / "pid1"); }));
    ASSERT_TRUE(sink->jobOnItsWay());
    const auto start = std::chrono::steady_clock::now();
    sink.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HangLimit) << "the program waited for the spooler";
  }
  EXPECT_TRUE(Ended(dir / "pid1"));

  const pid_t program = fork();
  if (program == 0) {
    auto sink = makeDesktopPrinter(settings);
    Send(*sink, "page");
    sink->finishJob(Finished());
    pause();
    _exit(0);
  }
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(dir / "pid2"); }));
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
  EXPECT_TRUE(Ended(dir / "pid2")) << "the stand-in outlived a program ended by a signal";
}
