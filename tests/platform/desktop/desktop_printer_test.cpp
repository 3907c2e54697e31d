// SPDX-License-Identifier: GPL-3.0-or-later
// The program's prints through the desktop printer: with no printer set up the page is saved
// as a PDF in the gallery folder (the colouring sheet with print-page = picture) and the box says
// so, each counting against the limit of prints an hour; a page that reaches its printer late
// says so in a line; a spooler that hangs never holds the child, and its refusal comes later in a
// box that keys typed before it do not close; a page still going out when the program ends is
// saved.
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/platform/desktop/sink_fixture.h"
#include "tests/support/page_reader.h"
#include "tests/support/print_fixture.h"

using namespace print_test;

class DesktopPrint : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    environment.begin();
    gallery = std::make_unique<GalleryFolder>((environment.dir / "Pictures" / "Zinnaby").string());
    environment.settings.gallery = gallery.get();
  }
  void TearDown() override {
    environment.end();
    PrintTest::TearDown();
  }

  // The desktop printer, with `handedOver` run when a print is handed over.
  void useDesktopPrinter(std::function<void()> handedOver = [] {}) {
    sink = std::make_unique<sink_test::WatchedPrinter>(makeDesktopPrinter(environment.settings), std::move(handedOver));
    headless().usePrinter(*sink);
  }
  // The desktop printer whose verdict is in before the print looks for it, however long the
  // delivery takes (a page saved as a PDF on a loaded machine can take longer than the print waits).
  void useSettledPrinter() {
    useDesktopPrinter([this] { EXPECT_TRUE(sink_test::Delivered(*sink)); });
  }
  // The desktop printer, and a key typed just after it has the print: the child goes on while
  // the verdict is awaited.
  void useDesktopPrinterTypingAfter(double& handedOverAt) {
    useDesktopPrinter([this, &handedOverAt] {
      handedOverAt = headless().now();
      pressAfter(0.002, PcKey{0x30, false, 0, 'b'});
    });
  }

  // Once a box waits for its key, its text is read into `box` and a key closes it: the box comes
  // with the delivery's verdict, however long a busy machine takes for that.
  void closeBoxWhenShown() {
    box = std::make_shared<std::string>();
    lookForBox_ = [this] {
      const std::string shown = areaText();
      if (shown.find("Press a key to go back") == std::string::npos) return after(1, lookForBox_);
      *box = shown;
      keyPressed(XKey);
    };
    after(1, lookForBox_);
  }

  std::vector<std::filesystem::path> saved(const std::string& ending) const {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(gallery->folder()))
      for (const auto& entry : std::filesystem::directory_iterator(gallery->folder()))
        if (entry.path().extension() == ending) files.push_back(entry.path());
    return files;
  }

  StandInPrinting environment;
  std::unique_ptr<GalleryFolder> gallery;
  std::unique_ptr<PrinterSink> sink;

 private:
  std::function<void()> lookForBox_;
};

TEST_F(DesktopPrint, NoPrinterSavesThePageAsAPdfAndSaysWhere) {
  environment.Save("HOME", environment.dir.string());
  useSettledPrinter();
  paintColouredPicture();
  const ShownScreen screen = shownScreen();
  pressAfter(0.05, OneKey);
  closeBoxWhenShown();
  ::testing::internal::CaptureStderr();
  printFromPanel();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(box->find("No printer is set up."), std::string::npos) << *box;
  EXPECT_NE(box->find("The page was saved in Pictures/Zinnaby."), std::string::npos) << *box;
  EXPECT_NE(box->find("Press a key to go back"), std::string::npos) << *box;
  EXPECT_NE(said.find("no CUPS scheduler answers"), std::string::npos) << said;
  EXPECT_TRUE(sameArea(shownScreen().pixels, screen.pixels)) << "the picture did not come back";

  const auto pdfs = saved(".pdf");
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].filename().string().rfind("print-", 0), 0u);
  std::string text;
  ASSERT_TRUE(page_reader::RunCommand({"pdftotext", pdfs[0].string(), "-"}, text)) << text;
  EXPECT_NE(text.find("Version 3.0"), std::string::npos) << text;
  const page_reader::Drawing drawing = page_reader::DrawPdf(pdfs[0].string(), 300);
  ASSERT_GT(drawing.width, 0) << "poppler cannot read the saved page";
  EXPECT_GT(page_reader::ShareShown(drawing, screen), 0.995);
}

// Each page saved for want of a printer counts against prints-per-hour as a print does: with a
// limit of 2, two are saved, and the third click on Print shows that printing rests.
TEST_F(DesktopPrint, PagesSavedForWantOfAPrinterCountAgainstTheLimit) {
  Options limited;
  limited.printsPerHour = 2;
  setOptions(limited);
  environment.Save("HOME", environment.dir.string());
  useSettledPrinter();
  paintColouredPicture();
  ::testing::internal::CaptureStderr();
  for (int print = 1; print <= 3; ++print) {
    if (print < 3) pressAfter(0.05, OneKey);
    closeBoxWhenShown();
    printFromPanel();
    EXPECT_NE(
        box->find(print < 3 ? "The page was saved in Pictures/Zinnaby." : "Printing is resting: 2 prints an hour."),
        std::string::npos)
        << "print " << print << ": " << *box;
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(saved(".pdf").size(), 2u);
}

// With print-page = picture the page saved is the colouring sheet: the picture area upright in
// its frame, with its letter and no page header.
TEST_F(DesktopPrint, WithThePicturePageTheSavedPageIsTheColouringSheet) {
  choosePrintedPage(PrintedPage::ColouringSheet);
  environment.Save("HOME", environment.dir.string());
  useSettledPrinter();
  paintColouredPicture();
  State.CurrentLetter = 'M';
  const ShownScreen screen = shownScreen();
  pressAfter(0.05, OneKey);
  closeBoxWhenShown();
  ::testing::internal::CaptureStderr();
  printFromPanel();
  ::testing::internal::GetCapturedStderr();
  const auto pdfs = saved(".pdf");
  ASSERT_EQ(pdfs.size(), 1u);
  std::string text;
  ASSERT_TRUE(page_reader::RunCommand({"pdftotext", pdfs[0].string(), "-"}, text)) << text;
  EXPECT_NE(text.find("M"), std::string::npos) << text;
  EXPECT_EQ(text.find("Version 3.0"), std::string::npos) << text;
  const page_reader::Drawing drawing = page_reader::DrawPdf(pdfs[0].string(), 300);
  ASSERT_GT(drawing.width, 0) << "poppler cannot read the saved page";
  EXPECT_LT(drawing.width, drawing.height) << "the sheet is not upright";
  EXPECT_GT(page_reader::ShareShownUpright(drawing, screen, page_reader::SheetArea, 300 / 72.0), 0.995);
}

// A stand-in lp that takes its time and then the page: the child has gone on, and the main loop
// says in one line that the page is on its way, gone after two seconds.
TEST_F(DesktopPrint, APageThatReachesItsPrinterLaterSaysSoWhereTheChildIs) {
  environment.Program("lp", "sleep 1.5; cat > /dev/null");
  environment.settings.destination = "kitchen";
  double handedOver = 0;
  useDesktopPrinterTypingAfter(handedOver);  // the child goes on while the page is on its way
  paintColouredPicture();
  const ShownScreen screen = shownScreen();
  pressAfter(0.05, OneKey);
  printFromPanel();
  EXPECT_EQ(readKey(), "b");
  EXPECT_TRUE(sameArea(shownScreen().pixels, screen.pixels));
  ASSERT_TRUE(sink_test::Delivered(*sink));
  std::string line;
  after(1, [&] { line = CellText(11, 5, 48); });
  const double shown = headless().now();
  ReportLaterPrint();
  EXPECT_NE(line.find("The page is on its way to \"kitchen\"."), std::string::npos) << line;
  EXPECT_GE(headless().now() - shown, 2 - 0.01);  // the clock the line waits on counts hundredths
  EXPECT_TRUE(sameArea(shownScreen().pixels, screen.pixels)) << "the picture did not come back after the line";
  EXPECT_EQ(printDelivered(), "");  // told once
}

TEST_F(DesktopPrint, WithoutTheGalleryNothingIsSavedAndTheBoxSaysOnlyTheCause) {
  environment.settings.gallery = nullptr;
  useSettledPrinter();
  pressAfter(0.05, OneKey);
  closeBoxWhenShown();
  ::testing::internal::CaptureStderr();
  printFromPanel();
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(box->find("No printer is set up."), std::string::npos) << *box;
  EXPECT_EQ(box->find("saved"), std::string::npos) << *box;
  EXPECT_FALSE(std::filesystem::exists(gallery->folder()));
}

// A gallery folder that is a file: the box says the page could not be saved, and standard error
// gives the cause and why the page was not saved, each in its own part of the line.
TEST_F(DesktopPrint, AGalleryFolderThatIsAFileIsToldApartFromTheCause) {
  std::filesystem::create_directories(environment.dir / "Pictures");
  std::ofstream(gallery->folder()) << "a file where the folder should be";
  useSettledPrinter();
  pressAfter(0.05, OneKey);
  boxAfter(5);
  pressAfter(6, XKey);
  ::testing::internal::CaptureStderr();
  printFromPanel();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(box->find("No printer is set up."), std::string::npos) << *box;
  EXPECT_NE(box->find("The page could not be saved."), std::string::npos) << *box;
  EXPECT_EQ(said,
            "zinnaby: the print reached no printer: No printer is set up. (no CUPS scheduler answers, there is "
            "no lp or lpr, and no printer device opens); the page could not be saved: " +
                gallery->folder() + " is not a folder\n");
}

// A stand-in lp that takes the job and never returns: the print hands it over and the program
// goes on; a key pressed meanwhile is there for the main loop at once. When the spooler is
// given up, the box comes where the child is, and the key typed before it does not close it.
TEST_F(DesktopPrint, AHangingSpoolerNeverHoldsTheChild) {
  environment.Program("lp", "exec sleep 600");
  environment.settings.timeoutSeconds = 1.5;
  double handedOver = 0;
  useDesktopPrinterTypingAfter(handedOver);
  paintColouredPicture();
  const ShownScreen screen = shownScreen();
  pressAfter(0.05, OneKey);
  printFromPanel();
  // The wait counts a millisecond of virtual time a poll: one that went on after the key would
  // have counted hundreds before giving up after its second.
  ASSERT_GT(handedOver, 0) << "the print never reached the printer";
  EXPECT_LT(headless().now() - handedOver, 0.01) << "the print held the child";
  EXPECT_EQ(readKey(), "b");
  EXPECT_TRUE(sameArea(shownScreen().pixels, screen.pixels));

  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(sink_test::Delivered(*sink));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sink_test::Ended(environment.dir / "pid1")) << "the stand-in spooler was left running";
  keyPressed(PcKey{0x10, false, 0, 'q'});  // typed before the box appears
  boxAfter(3);
  pressAfter(4, XKey);
  const double shown = headless().now();
  ReportLaterPrint();
  EXPECT_GE(headless().now() - shown, 4) << "a key typed before the box closed it";
  EXPECT_NE(box->find("does not answer."), std::string::npos) << *box;
  EXPECT_NE(box->find("The page was saved in"), std::string::npos) << *box;
  EXPECT_TRUE(sameArea(shownScreen().pixels, screen.pixels)) << "the picture did not come back after the box";
  EXPECT_EQ(laterPrinterRefusal(), std::vector<std::string>{});  // told once
}

// The program ends while a print goes out: a spooler that takes the page within the moment the
// end waits has it, and nothing is saved; one that has not taken it by then is stopped, and the
// page is saved as when no printer takes it, said on standard error.
TEST_F(DesktopPrint, APageStillGoingOutWhenTheProgramEndsIsNeverLost) {
  const struct {
    const char* spooler;
    bool saved;
  } cases[] = {{"sleep 0.2; cat > /dev/null", false}, {"exec sleep 600", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spooler);
    environment.Program("lp", c.spooler);
    environment.settings.graceSeconds = 5;  // far more than the quick spooler needs, even on a loaded machine
    if (c.saved) environment.settings.graceSeconds = 0.2;
    environment.settings.timeoutSeconds = 600;  // only the program's end stops it
    double handedOver = 0;
    useDesktopPrinterTypingAfter(handedOver);  // the child goes on while the page goes out
    paintColouredPicture();
    pressAfter(0.05, OneKey);
    printFromPanel();
    EXPECT_EQ(readKey(), "b");
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(environment.dir / "pid1"); }));
    ::testing::internal::CaptureStderr();
    headless().usePrinter(printer);
    sink.reset();  // the program's end
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sink_test::Ended(environment.dir / "pid1")) << "the stand-in spooler was left running";
    const auto pdfs = saved(".pdf");
    ASSERT_EQ(pdfs.size(), c.saved ? 1u : 0u) << said;
    if (c.saved) {
      EXPECT_NE(said.find("the program ended first"), std::string::npos) << said;
      EXPECT_NE(said.find("the page is in " + pdfs[0].string()), std::string::npos) << said;
      const page_reader::Drawing drawing = page_reader::DrawPdf(pdfs[0].string(), 300);
      EXPECT_GT(drawing.width, 0) << "poppler cannot read the saved page";
    } else {
      EXPECT_EQ(said, "");
    }
    std::filesystem::remove(environment.dir / "pid1");
    std::filesystem::remove(environment.dir / "count");
  }
}
