// Prints through a real CUPS queue whose device is a socket this test listens on: a raw queue
// receives the LaserJet job byte for byte; a queue with a driver (CUPS' generic PDF printer)
// receives the page document, which poppler draws back into the screen, or with print-page =
// picture the colouring sheet; a print stopped with Esc gives a driver queue no page, and the
// limit of prints an hour holds it back. Each test runs a scheduler of its own.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>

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

int JobsOn(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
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
    sink = makeDesktopPrinter(settings);
    headless().usePrinter(*sink);
  }

  void TearDown() override {
    if (listener >= 0) close(listener);
    PrintTest::TearDown();
  }

  virtual std::string model() const { return GetParam(); }

  // Prints with the menu key and waits for the scheduler's verdict: "" when it took the job,
  // else why not.
  std::string printThroughQueue(PcKey key) {
    pressAfter(0.05, key);
    pressAfter(60, print_test::XKey);  // closes the fault box, if the queue refused the job
    printFromPanel();
    if (!sink_test::Delivered(*sink, DeliveryLimit)) return "the job was still on its way after two minutes";
    if (auto fault = sink->laterRefusal()) return "the queue refused the job: " + fault->message[0] + "\n" + cups.log();
    return "";
  }

  // Receives the driver's job and writes the PDF inside it (the driver wraps it in its printer's
  // job commands) to `path`: "" then, else what went wrong.
  std::string receivePdf(const std::string& path) {
    std::string problem;
    const std::string received = Receive(listener, DeliveryLimit, problem);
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
  for (auto page : {Options::PrintPage::Screen, Options::PrintPage::Picture}) {
    Options chosen;
    chosen.printPage = page;
    setOptions(chosen);
    const std::string refused = printThroughQueue(print_test::OneKey);
    setOptions(Options{});
    ASSERT_EQ(refused, "");
    std::string problem;
    const std::string received = Receive(listener, DeliveryLimit, problem);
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
  ASSERT_EQ(receivePdf(path), "");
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
  pressAfter(0.05, print_test::TwoKey);
  pressAfter(0.5, print_test::EscKey);  // during the Epson lines
  printFromPanel();
  ASSERT_TRUE(sink_test::Delivered(*sink, DeliveryLimit));
  EXPECT_FALSE(sink->laterRefusal());
  EXPECT_EQ(JobsOn(queue), 0);
  std::string problem;
  EXPECT_EQ(Receive(listener, std::chrono::milliseconds(1500), problem), "");
}

// print-page = picture: the queue gets the colouring sheet, which poppler draws back into the
// picture area as the screen shows it; with prints-per-hour = 1 the next print rests and the
// queue gets no second job.
TEST_P(DriverQueue, TheColouringSheetArrivesAndTheLimitHoldsTheNextPrint) {
  Options chosen;
  chosen.printPage = Options::PrintPage::Picture;
  chosen.printsPerHour = 1;
  setOptions(chosen);
  paintColouredPicture();
  const ShownScreen screen = shownScreen();
  const std::string refused = printThroughQueue(print_test::OneKey);
  std::string box;
  after(1, [&] { box = CellText(9, 5, 48); });
  pressAfter(2, print_test::XKey);
  printFromPanel();  // resting: no menu, no job
  setOptions(Options{});
  ASSERT_EQ(refused, "");
  EXPECT_NE(box.find("Printing is resting: 1 print an hour."), std::string::npos) << box;
  const std::string path = "driver-queue-sheet.pdf";
  ASSERT_EQ(receivePdf(path), "");
  std::string text;
  ASSERT_TRUE(RunCommand({"pdftotext", path, "-"}, text)) << text;
  EXPECT_NE(text.find("A"), std::string::npos) << text;
  EXPECT_EQ(text.find("Zinnaby"), std::string::npos) << "the sheet has no page header: " << text;
  const page_reader::Drawing drawing = page_reader::DrawPdf(path, 300);
  ASSERT_GT(drawing.width, 0) << "poppler could not draw the page";
  EXPECT_LT(drawing.width, drawing.height) << "the sheet is not upright";
  EXPECT_GT(page_reader::ShareShownUpright(drawing, screen, page_reader::SheetArea, 300 / 72.0), 0.995);
  EXPECT_EQ(JobsOn(queue), 1);
  std::string problem;
  EXPECT_EQ(Receive(listener, std::chrono::milliseconds(1500), problem), "") << "a second job came";
}
