// SPDX-License-Identifier: GPL-3.0-or-later
// The printer menu: what it shows, which keys print what, that clicks do nothing there but a tap
// on a printer's line chooses it, the box
// a printer that does not accept data brings up before the picture comes back, the colouring
// sheet, the limit of prints an hour, and the line of a print that reached its printer.
#include <utility>

#include "platform/formats/print_record.h"
#include "tests/support/print_fixture.h"
#include "tests/support/scenario_fixture.h"

using namespace print_test;

namespace {

// A printer that takes a number of bytes and then refuses, or refuses the finished job.
class FailingPrinter : public PrinterSink {
 public:
  FailingPrinter(std::string condition, size_t accepts, bool refusesJob)
      : condition_(std::move(condition)), accepts_(accepts), refusesJob_(refusesJob) {}
  bool send(const uint8_t*, size_t size) override {
    if (taken_ + size > accepts_) return false;
    taken_ += size;
    return true;
  }
  bool finishJob(const PrintJob&) override { return !refusesJob_; }
  std::string condition() const override { return condition_; }

 private:
  std::string condition_;
  size_t accepts_, taken_ = 0;
  bool refusesJob_;
};

std::string StateSummary() {
  std::string s = std::to_string(State.CurrentLetter) + " " + std::to_string(State.PaintColour) + " " +
                  std::to_string(State.PencilOn) + " " + std::to_string(State.SoundOff) + " " +
                  std::to_string(State.NumberLabels) + " " + std::to_string(State.PuzzleFinished) + " " +
                  std::to_string(State.DotsReached) + " " + std::to_string(State.LastClickLetter) + " " +
                  std::to_string(State.ReloadPicture) + " " + std::to_string(State.LoadPage) + " [" + State.KeyText +
                  "]";
  for (int16_t v : State.DotTable) s += " " + std::to_string(v);
  return s;
}

}  // namespace

TEST_F(PrintTest, MenuLiesOverTheWhitenedArea) {
  paintColouredPicture();
  std::vector<std::string> shown;
  Display::Page during{};
  after(0.02, [&] {
    for (int row = 5; row <= 15; ++row) shown.push_back(CellText(row, 17, 28));
    during = screen();
  });
  pressAfter(0.05, XKey);
  PrintPicture();
  const std::vector<std::string> menu = {
      "          Zinnaby           ", "       Print Screen         ", "                            ",
      " Choose the type of Printer ", "   by pressing a number...  ", "                            ",
      "    1. HP LaserJet          ", "    2. Epson Dot Matrix     ", "                            ",
      "     Press Any Other Key    ", "           to Exit          "};
  EXPECT_EQ(shown, menu);
  // Around the menu's cells (x 128..351, y 56..209) the whole area is white.
  int notWhite = 0;
  for (int y = AreaTop; y <= AreaBottom; ++y)
    for (int x = AreaLeft; x <= AreaRight; ++x)
      if (x < 128 || x > 351 || y < 56 || y > 209) notWhite += during[y * ScreenWidth + x] != 15;
  EXPECT_EQ(notWhite, 0);
}

TEST_F(PrintTest, MenuKeysChooseTheStreamOrLeaveWithoutPrinting) {
  enum Result { LaserJet, Epson, Nothing };
  const struct {
    const char* key;
    PcKey press;
    Result result;
  } cases[] = {
      {"1", OneKey, LaserJet},
      {"keypad 1 with Num Lock", PcKey{0x4F, false, 32, '1'}, LaserJet},
      {"2", TwoKey, Epson},
      {"x", XKey, Nothing},
      {"3", PcKey{0x04, false, 0, '3'}, Nothing},
      {"Esc", EscKey, Nothing},
      {"up of the cursor block", PcKey{0x48, true, 0, 0}, Nothing},
      {"F5, not a hot key here", PcKey{0x3F, false, 0, 0}, Nothing},
  };
  paintColouredPicture();
  const Display::Page before = screen();
  int jobs = 0;
  for (const auto& c : cases) {
    std::string stream;
    EXPECT_NO_THROW(stream = printWith(c.press)) << c.key;
    const std::string start = c.result == LaserJet ? Header + LaserJetStart : c.result == Epson ? EpsonStart : "";
    EXPECT_EQ(stream.substr(0, start.size()), start) << c.key;
    EXPECT_EQ(stream.empty(), c.result == Nothing) << c.key;
    jobs += c.result != Nothing;
    EXPECT_EQ(printer.jobs, jobs) << c.key;
    EXPECT_TRUE(sameArea(screen(), before)) << c.key;
    EXPECT_TRUE(sameArea(screen(), before, false)) << c.key;
    EXPECT_EQ(readKey(), "") << c.key;  // the menu key was used up
  }
}

TEST_F(PrintTest, AClickInTheMenuDoesNothingThere) {
  paintColouredPicture();
  const Display::Page before = screen();
  Display::Page menu{}, afterClick{};
  after(0.02, [&] { menu = screen(); });
  after(0.03, [] { click(200, 150); });
  after(0.30, [&] { afterClick = screen(); });
  pressAfter(0.50, XKey);
  const double start = headless().now();
  printFromPanel();
  EXPECT_GE(headless().now() - start, 0.5);  // still waiting for the key after the click
  EXPECT_EQ(afterClick, menu);
  EXPECT_EQ(sent(), "");
  EXPECT_TRUE(sameArea(screen(), before));
  mouseReleaseCount();  // the driver counted the release for the main loop
  EXPECT_EQ(Mouse.MouseButtons, 1);
}

// A tap on a printer's line (its row, or half a row beside it) chooses that printer; a tap
// elsewhere goes back as another key does. A mouse click does the same only with young,
// keyboard-play or scan; without them it waits, counted, for the main loop.
TEST_F(PrintTest, ATapOnAPrintersLineChoosesItAndElsewhereGoesBack) {
  enum Result { LaserJet, Epson, Back, Waits };
  const struct {
    const char* what;
    Pointing by;
    bool keyboardPlay;
    int x, y;  // the menu's block is x 128..351; its printers' rows 11 and 12, y 140..153 and 154..167
    Result result;
  } cases[] = {
      {"the LaserJet's line", Pointing::Finger, false, 240, 147, LaserJet},
      {"the Epson's line", Pointing::Finger, false, 140, 161, Epson},
      {"half a row above the LaserJet's", Pointing::Finger, false, 340, 134, LaserJet},
      {"half a row below the Epson's", Pointing::Finger, false, 240, 174, Epson},
      {"a row above the LaserJet's", Pointing::Finger, false, 240, 132, Back},
      {"the menu's title", Pointing::Finger, false, 240, 63, Back},
      {"beside the menu", Pointing::Finger, false, 100, 147, Back},
      {"the panel", Pointing::Finger, false, 546, 105, Back},
      {"a click on the Epson's line", Pointing::Mouse, false, 240, 161, Waits},
      {"a keyboard player's click on it", Pointing::Mouse, true, 240, 161, Epson},
  };
  paintColouredPicture();
  const Display::Page before = screen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Options options;
    options.keyboardPlay = c.keyboardPlay;
    setOptions(options);
    printer.bytes.clear();
    after(0.03, [&c] {
      pointerMoved(c.x, c.y, c.by);
      buttonPressed(0, c.by);
      buttonReleased(0, c.by);
    });
    pressAfter(0.5, XKey);  // the key that ends a menu the click left waiting
    const double start = headless().now();
    printFromPanel();
    const std::string expected = c.result == LaserJet ? Header + LaserJetStart : c.result == Epson ? EpsonStart : "";
    EXPECT_EQ(sent().substr(0, expected.size()), expected);
    EXPECT_EQ(sent().empty(), c.result == Back || c.result == Waits);
    if (c.result == Back) {
      EXPECT_LT(headless().now() - start, 0.5) << "back at the tap";
    }
    EXPECT_TRUE(sameArea(screen(), before));
    mouseReleaseCount();
    EXPECT_EQ(Mouse.MouseButtons, c.result == Waits ? 1 : 0) << "the click is counted for the main loop";
    while (!readKey().empty()) {
    }
  }
  setOptions(Options{});
}

TEST_F(PrintTest, ARefusingPrinterShowsTheConditionUntilAKeyThenThePicture) {
  const struct {
    const char* condition;
    PcKey menuKey;
    size_t accepts;
    bool refusesJob;
  } cases[] = {
      {"Out of paper", OneKey, 0, false},        // the first header line
      {"Device timeout", TwoKey, 9000, false},   // in the middle of the Epson lines
      {"Device fault", OneKey, SIZE_MAX, true},  // the spooler refused the finished job
  };
  paintColouredPicture();
  State.PuzzleFinished = 1;
  State.PaintColour = 4;
  State.KeyText = "q";
  const Display::Page before = screen();
  const std::string state = StateSummary();
  std::string box;  // what the screen shows while the key is awaited
  Display::Page during{};
  for (const auto& c : cases) {
    FailingPrinter failing(c.condition, c.accepts, c.refusesJob);
    headless().usePrinter(failing);
    box.clear();
    const double start = headless().now();
    pressAfter(0.05, c.menuKey);
    after(39, [&] {
      for (int row = 1; row <= 25; ++row) box += CellText(row, 1, 80) + "\n";
      during = screen();
    });
    pressAfter(40, XKey);
    PrintPicture();
    EXPECT_GE(headless().now() - start, 40) << c.condition << ": the box did not wait for the key";
    EXPECT_NE(box.find(c.condition), std::string::npos) << box;
    EXPECT_NE(box.find("Press a key"), std::string::npos) << box;
    EXPECT_FALSE(sameArea(during, before)) << c.condition;
    EXPECT_TRUE(sameArea(during, before, false)) << c.condition << ": the box spilled over the picture area";
    EXPECT_TRUE(sameArea(screen(), before)) << c.condition << ": the picture did not come back";
    EXPECT_EQ(StateSummary(), state) << c.condition;
    EXPECT_EQ(readKey(), "") << c.condition;
  }
  // The next print goes out whole.
  headless().usePrinter(printer);
  EXPECT_EQ(printWith(OneKey).size(), 32190u);
}

// The box of a printer that does not accept data closes at a tap, as at a key.
TEST_F(PrintTest, ATapClosesThePrintersBox) {
  FailingPrinter failing("Out of paper", 0, false);
  headless().usePrinter(failing);
  paintColouredPicture();
  const Display::Page before = screen();
  const auto tap = [] {
    pointerMoved(300, 250, Pointing::Finger);
    buttonPressed(0, Pointing::Finger);
    buttonReleased(0, Pointing::Finger);
  };
  pressAfter(0.05, OneKey);  // the print's first byte is refused at once
  std::string box;
  after(1, [&] { box = areaText(); });
  after(2, tap);
  pressAfter(40, XKey);
  const double start = headless().now();
  printFromPanel();
  EXPECT_NE(box.find("Out of paper"), std::string::npos) << box;
  EXPECT_GE(headless().now() - start, 2);
  EXPECT_LT(headless().now() - start, 3) << "the tap closed the box";
  EXPECT_TRUE(sameArea(screen(), before));
}

// What the channel tells the printer of a print besides its bytes: the screen it shows, the
// page header's lines, and whether it ran to its end.
TEST_F(PrintTest, APrintTellsItsScreenItsHeaderAndWhetherItWasStopped) {
  const struct {
    const char* what;
    PcKey menuKey;
    bool esc;  // pressed during the print
    std::vector<std::string> header;
  } cases[] = {
      {"LaserJet", OneKey, false, {"Zinnaby", "Version 3.0", "by Ivo Pardle"}},
      {"Epson", TwoKey, false, {}},
      {"LaserJet stopped", OneKey, true, {"Zinnaby", "Version 3.0", "by Ivo Pardle"}},
      {"Epson stopped", TwoKey, true, {}},
  };
  paintColouredPicture();
  const ShownScreen before = shownScreen();
  for (const auto& c : cases) {
    pressAfter(0.05, c.menuKey);
    if (c.esc) pressAfter(0.3, EscKey);
    printFromPanel();
    EXPECT_EQ(printer.lastJob.header, c.header) << c.what;
    EXPECT_EQ(printer.lastJob.finished, !c.esc) << c.what;
    EXPECT_TRUE(printer.lastJob.screen.pixels == before.pixels) << c.what << ": not the picture, but the menu";
    EXPECT_EQ(printer.lastJob.screen.palette, before.palette) << c.what;
  }
}

namespace {

// A printer that says each finished job reached it.
class DeliveringPrinter : public CapturePrinter {
 public:
  explicit DeliveringPrinter(std::string line = "The page is on its way to \"Office\".") : says_(std::move(line)) {}
  bool finishJob(const PrintJob& job) override {
    line_ = says_;
    return CapturePrinter::finishJob(job);
  }
  std::string delivered() override { return std::exchange(line_, ""); }

 private:
  std::string says_, line_;
};

}  // namespace

// print-page = picture changes only the page a printer with a driver gets: the streams stay
// byte for byte, and the job says it is the colouring sheet of the current letter.
TEST_F(PrintTest, TheColouringSheetLeavesTheStreamsByteForByte) {
  paintColouredPicture();
  State.CurrentLetter = 'K';
  for (PcKey key : {OneKey, TwoKey}) {
    std::string bytes[2];
    for (auto page : {PrintedPage::Screen, PrintedPage::ColouringSheet}) {
      choosePrintedPage(page);
      bytes[int(page)] = printWith(key);
      EXPECT_EQ(printer.lastJob.colouringSheet, page == PrintedPage::ColouringSheet);
      EXPECT_EQ(printer.lastJob.letter, 'K');
    }
    EXPECT_GT(bytes[0].size(), 29000u);
    EXPECT_TRUE(bytes[0] == bytes[1]) << "menu key " << key.character << ": the streams differ";
  }
}

// With prints-per-hour = 2 two prints go through; the third click brings the box, no menu and no
// byte, until an hour after the first print; then one more goes through.
TEST_F(PrintTest, PrintsPerHourLetThatManyThroughThenTheBoxSaysWhenPrintingIsBack) {
  Options limited;
  limited.printsPerHour = 2;
  setOptions(limited);
  headless().stopAt(headless().now() + 3 * 3600);
  paintColouredPicture();
  const Display::Page before = screen();
  auto waitFor = [&](double seconds) {
    pressAfter(seconds, XKey);
    while (readKey().empty()) {
    }
  };
  // The menu's 2 starts an Epson print, unless printing rests: then it closes the box.
  auto printed = [&] { return printWith(TwoKey).size(); };
  waitFor(30);  // 08:00:30
  const double first = headless().now();
  EXPECT_EQ(printed(), 29384u);
  waitFor(600);
  EXPECT_EQ(printed(), 29384u);

  boxAfter(1);
  pressAfter(2, XKey);
  printFromPanel();
  // The hour of the first print ends at 09:00:30 and a bit.
  EXPECT_NE(box->find("Printing is resting: 2 prints an hour."), std::string::npos) << *box;
  EXPECT_NE(box->find("It is back at 9:01."), std::string::npos) << *box;
  EXPECT_NE(box->find("Press a key to go back"), std::string::npos) << *box;
  EXPECT_EQ(box->find("Choose"), std::string::npos) << "the menu came up: " << *box;
  EXPECT_TRUE(sameArea(screen(), before));

  waitFor(first + 3600 - 10 - headless().now());  // ten seconds before the first print's hour is over
  EXPECT_EQ(printed(), 0u);
  waitFor(first + 3600 + 1 - headless().now());
  EXPECT_EQ(printed(), 29384u) << "an hour after the first print, printing is back";
  EXPECT_EQ(printed(), 0u) << "two prints in the hour again";
}

// A record kept in memory, which can be made to fail.
struct MemoryRecord : KeptText {
  bool read(std::string& got, std::string& problem) override {
    ++reads;
    got = readable ? text : "";
    problem = "Permission denied";
    return readable;
  }
  bool write(const std::string& kept, std::string& problem) override {
    ++writes;
    if (writable) text = kept;
    problem = "No space left on device";
    return writable;
  }
  std::string where() const override { return "/home/mia/.local/state/zinnaby/prints"; }
  std::string text;
  bool readable = true, writable = true;
  int reads = 0, writes = 0;
};

class PrintRecordTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    Options limited;
    limited.printsPerHour = 2;
    setOptions(limited);
    keepPrintRecord(true);
    headless().usePrintRecord(&record);
    headless().stopAt(headless().now() + 3 * 3600);
    paintColouredPicture();
  }
  // The record's line of a print `minutesAgo` minutes before now.
  std::string line(double minutesAgo) { return printRecordText({headless().wallSeconds() - 60 * minutesAgo}); }
  // Whether a click on Print brings the menu, whose 2 starts an Epson print.
  bool prints() { return printWith(TwoKey).size() == 29384u; }
  // The lines said on standard error meanwhile.
  std::string said(const std::function<void()>& action) {
    ::testing::internal::CaptureStderr();
    action();
    return ::testing::internal::GetCapturedStderr();
  }
  MemoryRecord record;
};

// The prints of the last hour that an earlier run kept count against the limit, and the record
// keeps each print as it starts, the older ones gone; the box says when the earlier print's hour
// is over.
TEST_F(PrintRecordTest, AnEarlierRunsPrintsCountAndEachPrintIsKept) {
  record.text = line(90) + line(20);  // 06:30 and 07:40 by the virtual clock
  const double start = headless().wallSeconds();
  EXPECT_TRUE(prints());
  const PrintRecord kept = readPrintRecord(record.text);
  ASSERT_EQ(kept.started.size(), 2u) << record.text;
  EXPECT_NEAR(kept.started[0], start - 1200, 1.5);
  EXPECT_NEAR(kept.started[1], start, 1.5);
  boxAfter(1);
  pressAfter(2, XKey);
  printFromPanel();
  EXPECT_NE(box->find("Printing is resting: 2 prints an hour."), std::string::npos) << *box;
  EXPECT_NE(box->find("It is back at 8:40."), std::string::npos) << *box;  // 07:40 and an hour
}

// A record that cannot be read, or is damaged, or cannot be written, is one line each on standard
// error; the limit counts what it can all the same.
TEST_F(PrintRecordTest, ARecordThatFailsIsOneLineAndTheLimitStillCounts) {
  record.text = "soon\n" + line(10);
  std::string lines = said([&] { EXPECT_TRUE(prints()); });
  EXPECT_EQ(
      lines,
      "zinnaby: the record of prints /home/mia/.local/state/zinnaby/prints is damaged at line 1; the limit counts "
      "the prints it can read\n");
  EXPECT_FALSE(prints()) << "the line it could read counted";

  resetPrinter();  // the next run
  keepPrintRecord(true);
  record.reads = 0;
  record.readable = false;
  record.writable = false;
  lines = said([&] {
    EXPECT_TRUE(prints());
    EXPECT_TRUE(prints());
    EXPECT_FALSE(prints());
  });
  EXPECT_EQ(lines,
            "zinnaby: the record of prints /home/mia/.local/state/zinnaby/prints cannot be read (Permission denied); "
            "the limit counts the prints of this run\n"
            "zinnaby: the record of prints /home/mia/.local/state/zinnaby/prints cannot be written (No space left on "
            "device); the limit counts the prints of this run\n");
  EXPECT_EQ(record.reads, 1);
}

// A program nobody has set up keeps nothing: without a limit the record is never read or written.
TEST_F(PrintRecordTest, WithoutALimitNothingIsKept) {
  keepPrintRecord(false);
  setOptions(Options{});
  record.text = line(1) + line(2);
  EXPECT_TRUE(prints());
  EXPECT_TRUE(prints());
  EXPECT_TRUE(prints());
  EXPECT_EQ(record.reads + record.writes, 0);
}

// A print that reached its printer says so in one line over the picture for two seconds, or
// until a key; then the picture is back.
TEST_F(PrintTest, APrintThatReachedItsPrinterSaysSoForTwoSecondsOrUntilAKey) {
  DeliveringPrinter delivering;
  headless().usePrinter(delivering);
  paintColouredPicture();
  const Display::Page before = screen();
  for (bool keyPressed : {false, true}) {
    SCOPED_TRACE(keyPressed ? "a key" : "two seconds");
    std::string during, later;
    pressAfter(0.05, OneKey);
    const double start = headless().now();
    // The print's 640 rows take about 0.7 s of virtual time.
    after(1.5, [&] { during = CellText(11, 5, 48); });
    if (keyPressed) pressAfter(1.6, XKey);
    printFromPanel();
    const double took = headless().now() - start;
    EXPECT_NE(during.find("The page is on its way to \"Office\"."), std::string::npos) << during;
    if (keyPressed)
      EXPECT_LT(took, 1.7);
    else
      EXPECT_GT(took, 2);
    EXPECT_LT(took, 3.5);
    EXPECT_EQ(readKey(), "") << "the key that closed the line went on";
    EXPECT_TRUE(sameArea(screen(), before)) << "the picture did not come back";
  }
}

// Changed: a line too long for the picture area (a damaged translation, a printer's long name) is
// cut to the area's last row; it ended the program.
TEST_F(PrintTest, ADeliveredLineTooLongForTheAreaIsCutToIt) {
  std::string line;
  for (int k = 0; k < 100; ++k) line += "on its way ";
  DeliveringPrinter delivering(line);
  headless().usePrinter(delivering);
  paintColouredPicture();
  const Display::Page before = screen();
  Display::Page during{};
  std::string lastRow;
  pressAfter(0.05, OneKey);
  after(1.5, [&] {
    during = screen();
    lastRow = CellText(AreaBottomRow, 6, 46);
  });
  pressAfter(1.6, XKey);
  EXPECT_NO_THROW(printFromPanel());
  EXPECT_NE(lastRow.find("on its way"), std::string::npos) << lastRow;
  EXPECT_TRUE(std::equal(during.begin() + (AreaBottom + 1) * ScreenWidth, during.end(),
                         before.begin() + (AreaBottom + 1) * ScreenWidth))
      << "the line ran on below the picture area";
}

// The print key of a print asked for while the line of the one before shows reaches its menu:
// the click on Print ends the line and opens the menu, and its key prints. The line used to wait
// on, take the key and close, and the menu then waited for a key that had gone.
class PrintScenarioTest : public ScenarioTest {};

TEST_F(PrintScenarioTest, APrintAskedForWhileTheLineOfTheOneBeforeShowsGoesOut) {
  DeliveringPrinter delivering;
  headless.usePrinter(delivering);
  std::string line;
  Key(TitleKey, "space");
  for (double print : {12.0, 14.0}) {  // the second while the first's line shows
    Click(print, Middle(PrintZone));
    Key(print + 0.5, "1");
  }
  At(13.9, [&] { line = CellText(11, 5, 48); });
  Run(20);
  EXPECT_NE(line.find("The page is on its way to \"Office\"."), std::string::npos) << line;
  EXPECT_EQ(delivering.jobs, 2);
  EXPECT_EQ(CellText(8, 17, 28).find("Choose"), std::string::npos) << "a menu waits for a key that has gone";
}
