// SPDX-License-Identifier: GPL-3.0-or-later
// Prints through a real CUPS queue whose device is a socket this test listens on: a raw queue
// receives the LaserJet job byte for byte; a queue with a driver (CUPS' generic PDF printer)
// receives the page document, which poppler draws back into the screen, or with print-page =
// picture the colouring sheet; a print stopped with Esc gives a driver queue no page, and the
// limit of prints an hour holds it back; a raw queue whose printer never answers is told once
// and keeps its job. Each test runs a scheduler of its own.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/desktop/desktop_printer.h"
#include "tests/platform/desktop/sink_fixture.h"
#include "tests/support/page_reader.h"
#include "tests/support/print_fixture.h"
#include "tests/support/private_cups.h"

using page_reader::RunCommand;

namespace {

// Everything one connection to the socket delivers, waiting at most `limit` for it to begin and end.
std::string Receive(int listener, std::chrono::milliseconds limit, std::string& problem) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  auto left = [&] {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::max<int64_t>(0, ms.count()));
  };
  pollfd waiting{listener, POLLIN, 0};
  const int connection = poll(&waiting, 1, left()) > 0 ? accept(listener, nullptr, nullptr) : -1;
  if (connection < 0) {
    problem = "CUPS never delivered the job";
    return "";
  }
  std::string received;
  char chunk[4096];
  for (;;) {
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, left()) <= 0) {
      problem = "the job did not end in time";
      break;
    }
    const ssize_t n = read(connection, chunk, sizeof chunk);
    if (n <= 0) break;
    received.append(chunk, size_t(n));
  }
  close(connection);
  return received;
}

// The jobs on the queue: all of them, or those not yet ended (CUPS_WHICHJOBS_ACTIVE).
int JobsOn(const std::string& queue, int which = CUPS_WHICHJOBS_ALL) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, which);
  cupsFreeJobs(count, jobs);
  return count;
}

}  // namespace

// The queue's model: "raw", or a driver's PPD as `lpinfo -m` names it.
class CupsRoundTrip : public PrintTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    const std::string problem = cups.start();
    ASSERT_EQ(problem, "") << "the test's own CUPS scheduler did not start";
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string device = "socket://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    std::string output;
    ASSERT_TRUE(RunCommand({"lpadmin", "-p", queue, "-E", "-v", device, "-m", model()}, output))
        << "lpadmin could not add the queue: " << output;
    settings.destination = queue;
    settings.timeoutSeconds = DeliveryLimit.count();  // a loaded machine's scheduler may be slow to answer
    // The verdict is in before the print looks for it, however long the printer takes the page.
    sink = std::make_unique<sink_test::WatchedPrinter>(makeDesktopPrinter(settings),
                                                       [this] { sink_test::Delivered(*sink, DeliveryLimit); });
    headless().usePrinter(*sink);
  }

  void TearDown() override {
    if (listener >= 0) close(listener);
    PrintTest::TearDown();
  }

  virtual std::string model() const { return GetParam(); }

  // Prints with the menu key while the printer's socket takes what arrives within `arrival`
  // (into `received`, or why nothing did into `problem`), and waits for the verdict: "" when the
  // job reached the printer, else why not.
  std::string printThroughQueue(PcKey key, std::chrono::milliseconds arrival = DeliveryLimit) {
    std::jthread printerSide([this, arrival] { received = Receive(listener, arrival, problem); });
    pressAfter(0.05, key);
    after(60, [] {  // closes the fault box, if the queue refused the job; leaves no key otherwise
      if (areaText().find("Press a key to go back") != std::string::npos) keyPressed(print_test::XKey);
    });
    printFromPanel();
    const bool delivered = sink_test::Delivered(*sink, DeliveryLimit);
    printerSide.join();
    if (!delivered) return "the job was still on its way after two minutes";
    if (auto fault = sink->laterRefusal()) return "the queue refused the job: " + fault->message[0] + "\n" + cups.log();
    return "";
  }

  // Writes the PDF inside the driver's job received (the driver wraps it in its printer's job
  // commands) to `path`: "" then, else what went wrong.
  std::string receivedPdf(const std::string& path) const {
    if (!problem.empty()) return problem;
    const size_t start = received.find("%PDF"), end = received.rfind("%%EOF");
    if (start == std::string::npos || end == std::string::npos) return "no PDF: " + received.substr(0, 200);
    std::ofstream(path, std::ios::binary) << received.substr(start, end + 5 - start);
    return "";
  }

  // Generous: only a scheduler or a filter that hangs takes this long.
  static constexpr std::chrono::seconds DeliveryLimit{120};

  PrivateCups cups;
  int listener = -1;
  const std::string queue = "zinnaby-roundtrip";
  DesktopPrinterSettings settings;
  std::unique_ptr<PrinterSink> sink;
  std::string received, problem;
};

using RawQueue = CupsRoundTrip;
INSTANTIATE_TEST_SUITE_P(Cups, RawQueue, ::testing::Values("raw"));

// Whichever page a printer with a driver would get, a raw queue gets the stream itself.
TEST_P(RawQueue, ALaserJetPrintArrivesByteForByte) {
  paintColouredPicture();
  headless().usePrinter(printer);
  const std::string expected = printWith(print_test::OneKey);
  ASSERT_EQ(expected.size(), 32190u);
  headless().usePrinter(*sink);
  for (auto page : {PrintedPage::Screen, PrintedPage::ColouringSheet}) {
    choosePrintedPage(page);
    const std::string refused = printThroughQueue(print_test::OneKey);
    ASSERT_EQ(refused, "");
    EXPECT_EQ(problem, "");
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected) << "the job arrived changed";
  }
}

using DriverQueue = CupsRoundTrip;
INSTANTIATE_TEST_SUITE_P(Cups, DriverQueue, ::testing::Values("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"));

TEST_P(DriverQueue, APrintArrivesAsThePageOfTheScreenInItsColours) {
  paintColouredPicture();
  const ShownScreen screen = shownScreen();
  ASSERT_EQ(printThroughQueue(print_test::OneKey), "");
  const std::string path = "driver-queue-page.pdf";
  ASSERT_EQ(receivedPdf(path), "");
  std::string text;
  ASSERT_TRUE(RunCommand({"pdftotext", "-layout", path, "-"}, text)) << text;
  for (const char* line : {"Zinnaby", "Version 3.0", "by Ivo Pardle"})
    EXPECT_NE(text.find(line), std::string::npos) << text;
  const page_reader::Drawing drawing = page_reader::DrawPdf(path, 300);
  ASSERT_GT(drawing.width, 0) << "poppler could not draw the page";
  EXPECT_GT(page_reader::ShareShown(drawing, screen), 0.995);
  EXPECT_EQ(sent(), "");  // the capture printer got nothing: the queue's sink had the print
}

TEST_P(DriverQueue, APrintStoppedWithEscGivesThePrinterNoPage) {
  paintColouredPicture();
  pressAfter(0.5, print_test::EscKey);  // during the Epson lines
  EXPECT_EQ(printThroughQueue(print_test::TwoKey, std::chrono::milliseconds(1500)), "");
  EXPECT_EQ(JobsOn(queue), 0);
  EXPECT_EQ(received, "");
}

// print-page = picture: the queue gets the colouring sheet, which poppler draws back into the
// picture area as the screen shows it; with prints-per-hour = 1 the next print rests and the
// queue gets no second job.
TEST_P(DriverQueue, TheColouringSheetArrivesAndTheLimitHoldsTheNextPrint) {
  Options chosen;
  chosen.printsPerHour = 1;
  setOptions(chosen);
  choosePrintedPage(PrintedPage::ColouringSheet);
  paintColouredPicture();
  const ShownScreen screen = shownScreen();
  const std::string refused = printThroughQueue(print_test::OneKey);
  boxAfter(1);
  pressAfter(2, print_test::XKey);
  printFromPanel();  // resting: no menu, no job
  ASSERT_EQ(refused, "");
  EXPECT_NE(box->find("Printing is resting: 1 print an hour."), std::string::npos) << *box;
  const std::string path = "driver-queue-sheet.pdf";
  ASSERT_EQ(receivedPdf(path), "");
  std::string text;
  ASSERT_TRUE(RunCommand({"pdftotext", path, "-"}, text)) << text;
  EXPECT_NE(text.find("A"), std::string::npos) << text;
  EXPECT_EQ(text.find("Zinnaby"), std::string::npos) << "the sheet has no page header: " << text;
  const page_reader::Drawing drawing = page_reader::DrawPdf(path, 300);
  ASSERT_GT(drawing.width, 0) << "poppler could not draw the page";
  EXPECT_LT(drawing.width, drawing.height) << "the sheet is not upright";
  EXPECT_GT(page_reader::ShareShownUpright(drawing, screen, page_reader::SheetArea, 300 / 72.0), 0.995);
  EXPECT_EQ(JobsOn(queue), 1);
  std::string nothing;
  EXPECT_EQ(Receive(listener, std::chrono::milliseconds(1500), nothing), "") << "a second job came";
}

// A raw queue whose printer never answers (nothing listens on its port): the scheduler takes the
// job and holds it "printing". Once it has not reached the printer in its time (30 s on the
// desktop, 3 s here), the printer's box says so, once, and the job stays in the queue; a second
// print to the same printer is refused at once, without a second job, and its page is saved.
class SilentPrinter : public CupsRoundTrip {
 protected:
  void SetUp() override {
    CupsRoundTrip::SetUp();
    if (HasFatalFailure()) return;
    close(listener);  // the queue's port: nobody listens there any more
    listener = -1;
    settings.timeoutSeconds = 3;
    settings.gallery = &gallery;
    sink = makeDesktopPrinter(settings);
    headless().usePrinter(*sink);
  }
  GalleryFolder gallery{std::filesystem::absolute("silent-printer-gallery").string()};
};
INSTANTIATE_TEST_SUITE_P(Cups, SilentPrinter, ::testing::Values("raw"));

TEST_P(SilentPrinter, IsToldOnceTheJobStaysQueuedAndASecondPrintIsRefusedAtOnce) {
  std::filesystem::remove_all(gallery.folder());
  paintColouredPicture();
  pressAfter(0.05, print_test::OneKey);
  pressAfter(0.9, print_test::XKey);  // the child goes on while the job waits
  printFromPanel();
  EXPECT_EQ(readKey(), "x");
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(sink_test::Delivered(*sink, DeliveryLimit));
  const std::string said = ::testing::internal::GetCapturedStderr();
  boxAfter(1);
  pressAfter(2, print_test::XKey);
  ReportLaterPrint();
  const std::string silent = "The printer \"" + queue + "\" does not answer.";
  EXPECT_NE(box->find("The printer \"" + queue + "\" does not"), std::string::npos) << *box;  // the box breaks it
  EXPECT_NE(box->find("The page will print when it is back."), std::string::npos) << *box;
  EXPECT_NE(said.find("stays in the queue"), std::string::npos) << said;
  EXPECT_EQ(laterPrinterRefusal(), std::vector<std::string>{});  // told once
  EXPECT_EQ(JobsOn(queue, CUPS_WHICHJOBS_ACTIVE), 1) << "the job did not stay in the queue";
  EXPECT_FALSE(std::filesystem::exists(gallery.folder())) << "a page that will print was saved too";

  ::testing::internal::CaptureStderr();
  const auto second = sink_test::Print(*sink, "a second page", sink_test::Finished());
  const std::string saidAgain = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(second);
  ASSERT_EQ(second->message.size(), 2u);
  EXPECT_EQ(second->message[0], silent);
  EXPECT_EQ(second->message[1].rfind("The page was saved in ", 0), 0u) << second->message[1];
  EXPECT_NE(saidAgain.find("still waits for it"), std::string::npos) << "not refused at once: " << saidAgain;
  EXPECT_EQ(JobsOn(queue), 1) << "the second print was queued as well";
}
