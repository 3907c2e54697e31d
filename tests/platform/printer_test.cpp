// SPDX-License-Identifier: GPL-3.0-or-later
// The printer channel: line ends, the carriage-return rule, widths and tabs.
#include "tests/support/machine_fixture.h"

class PrinterTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    headless().usePrinter(sink);
  }
  std::string sent() const { return std::string(sink.bytes.begin(), sink.bytes.end()); }
  CapturePrinter sink;
};

TEST_F(PrinterTest, LinesAndCarriageReturns) {
  printerLine("");
  EXPECT_EQ(sent(), "\r\n");
  sink.bytes.clear();
  printerLine("\r\r\r\r\r");
  EXPECT_EQ(sent(), "\r\n\r\n\r\n\r\n\r\n\r\n");
  sink.bytes.clear();
  printerWrite(std::string("\rA", 2));
  EXPECT_EQ(sent(), "\rA");
}

TEST_F(PrinterTest, AutomaticLineEndAtTheWidthButNotAt255) {
  printerWrite(std::string(81, 'x'));
  EXPECT_EQ(sent(), std::string(80, 'x') + "\r\n" + "x");
  sink.bytes.clear();
  printerLine("");
  sink.bytes.clear();
  setPrinterWidth(255);
  printerWrite(std::string(500, 'y'));
  EXPECT_EQ(sent(), std::string(500, 'y'));
}

TEST_F(PrinterTest, EveryByteValueGoesOutAsItIs) {
  setPrinterWidth(255);
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  printerWrite(all);
  EXPECT_EQ(sent(), all);
}

TEST_F(PrinterTest, TabMovesToTheColumnOrStartsANewLine) {
  printerTab(12);
  EXPECT_EQ(sent(), std::string(11, ' '));
  sink.bytes.clear();
  printerWrite("abc");
  printerTab(5);  // column 14 already passed
  EXPECT_EQ(sent(), "abc\r\n    ");
  sink.bytes.clear();
  printerTab(85);  // reduced modulo the width of 80: column 5, where the count already is
  EXPECT_EQ(sent(), "");
  printerTab(83);  // column 3, passed
  EXPECT_EQ(sent(), "\r\n  ");
}

TEST_F(PrinterTest, ARefusingPrinterThrowsItsCondition) {
  sink.refuse("Out of paper");
  try {
    printerWrite("x");
    FAIL() << "the refusal was not reported";
  } catch (const PrinterFault& fault) {
    EXPECT_EQ(fault.condition, "Out of paper");
  }
  EXPECT_THROW(setPrinterWidth(0), CallingError);
}

// A print is a whole page unless Esc stopped it, whatever width it leaves the channel at.
TEST_F(PrinterTest, AJobIsWholeUnlessItWasStopped) {
  const struct {
    const char* what;
    int width;
    bool stopped;
  } cases[] = {{"at width 80", 80, false},
               {"at width 255", 255, false},
               {"stopped at 80", 80, true},
               {"stopped at 255", 255, true}};
  for (const auto& c : cases) {
    setPrinterWidth(c.width);
    printerWrite("page");
    if (c.stopped) stopPrintJob();
    finishPrintJob('A');
    EXPECT_EQ(sink.lastJob.finished, !c.stopped) << c.what;
  }
}

// A print that tests Esc before every byte makes thousands of empty key reads: while its job is
// open they are work, so the desktop does not rest on each (which made a print take minutes).
TEST(PrintJobTest, AnOpenJobIsWorkUntilItEndsOrIsRefused) {
  struct RestCounter : HeadlessBackend {
    int rests = 0;
    void idlePoll(bool busy, Poll poll) override {
      rests += !busy;
      HeadlessBackend::idlePoll(busy, poll);
    }
  } machine;
  CapturePrinter sink;
  installBackend(machine);
  resetMachine();
  machine.usePrinter(sink);
  auto restsOver = [&](int polls) {
    readKey();  // the first poll after any work is busy
    machine.rests = 0;
    for (int i = 0; i < polls; ++i) readKey();
    return machine.rests;
  };
  EXPECT_EQ(restsOver(10), 10);  // idle: every empty poll rests
  printerWrite("\x1bK");
  EXPECT_EQ(restsOver(2800), 0);
  finishPrintJob('A');
  EXPECT_EQ(restsOver(10), 10);
  printerLine("page");
  sink.refuse("Out of paper");
  EXPECT_THROW(printerWrite("x"), PrinterFault);
  EXPECT_EQ(restsOver(10), 10) << "a refused print is over";
}
