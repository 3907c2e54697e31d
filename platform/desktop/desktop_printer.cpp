// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop printer's deliveries: one thread takes the finished prints in turn, tries the
// CUPS scheduler, then the spooler's command, then the printer devices, and leaves a refusal
// for the program to show. The program's end waits a moment for a delivery, then gives it up:
// a page no spooler has taken by then is saved as when no printer takes it.
#include "platform/desktop/desktop_printer.h"

#include <signal.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/desktop/cups_queue.h"
#include "platform/desktop/pdf_page.h"
#include "platform/desktop/spooler_sink.h"
#include "platform/translation.h"

namespace platform {

namespace {

struct Job {
  std::string bytes;
  PrintJob print;
};

class DesktopPrinter : public PrinterSink {
 public:
  explicit DesktopPrinter(DesktopPrinterSettings settings) : settings_(std::move(settings)) {}
  ~DesktopPrinter() override;
  DesktopPrinter(const DesktopPrinter&) = delete;
  DesktopPrinter& operator=(const DesktopPrinter&) = delete;

  // The bytes wait here until the print is finished: nothing reaches a spooler before then.
  bool send(const uint8_t* data, size_t size) override {
    bytes_.append(reinterpret_cast<const char*>(data), size);
    return true;
  }
  bool finishJob(const PrintJob& print) override;
  bool jobOnItsWay() override {
    std::lock_guard lock(mutex_);
    return onItsWay_ > 0;
  }
  std::optional<PrinterFault> laterRefusal() override;
  std::string delivered() override;

 private:
  void work();
  Verdict deliver(const Job& job, Patience& patience);
  PrinterFault refusal(const Verdict& verdict, const Job& job) const;

  DesktopPrinterSettings settings_;
  std::string bytes_;  // of the print going out now
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> waiting_;
  int onItsWay_ = 0;  // jobs handed over and not yet delivered or refused
  std::deque<PrinterFault> refusals_;
  std::deque<std::string> deliveries_;  // the lines of pages that reached their printers
  bool closing_ = false;
  std::atomic<bool> givenUp_{false};
  WaitingJobs waitingJobs_;  // the deliveries' own
  std::thread worker_;
};

bool DesktopPrinter::finishJob(const PrintJob& print) {
  if (bytes_.empty()) return true;  // nothing was sent since the last job
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(bytes_), print});
    ++onItsWay_;
  }
  bytes_.clear();
  if (!worker_.joinable()) {
    // The deliveries take no signal meant for the program: those stay with the window's thread.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    worker_ = std::thread(&DesktopPrinter::work, this);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
  }
  wake_.notify_one();
  return true;
}

std::optional<PrinterFault> DesktopPrinter::laterRefusal() {
  std::lock_guard lock(mutex_);
  if (refusals_.empty()) return std::nullopt;
  PrinterFault fault = std::move(refusals_.front());
  refusals_.pop_front();
  return fault;
}

std::string DesktopPrinter::delivered() {
  std::lock_guard lock(mutex_);
  if (deliveries_.empty()) return "";
  std::string line = std::move(deliveries_.front());
  deliveries_.pop_front();
  return line;
}

DesktopPrinter::~DesktopPrinter() {
  if (!worker_.joinable()) return;
  {
    std::unique_lock lock(mutex_);
    closing_ = true;
    wake_.notify_all();
    const auto grace = std::chrono::duration<double>(settings_.graceSeconds);
    idle_.wait_for(lock, grace, [this] { return onItsWay_ == 0; });
    givenUp_ = true;  // a spooler still at work is stopped
  }
  worker_.join();
}

void DesktopPrinter::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !waiting_.empty() || closing_; });
      if (waiting_.empty()) return;
      job = std::move(waiting_.front());
      waiting_.pop_front();
    }
    Patience patience(givenUp_, settings_.timeoutSeconds);
    Verdict verdict = deliver(job, patience);
    if (givenUp_ && verdict.cause != Cause::Printed) verdict.technical += "; the program ended first";
    std::optional<PrinterFault> fault;
    // Changed: a print the program's end gave up is never lost: its page is saved all the same,
    // though nobody is left to be told but standard error. A scheduler that took the job keeps it.
    if (verdict.cause != Cause::Printed) fault = refusal(verdict, job);
    if (givenUp_) fault.reset();
    const bool toTell = fault || (verdict.cause == Cause::Printed && job.print.finished && !givenUp_);
    std::lock_guard lock(mutex_);
    if (fault)
      refusals_.push_back(std::move(*fault));
    else if (toTell)
      deliveries_.push_back(deliveredLine(verdict));
    if (toTell && settings_.verdictReady != nullptr) settings_.verdictReady();  // a program at rest hears it
    --onItsWay_;
    idle_.notify_all();
  }
}

Verdict DesktopPrinter::deliver(const Job& job, Patience& patience) {
  if (auto verdict = printThroughCups(settings_.destination, job.bytes, job.print, patience, waitingJobs_)) {
    if (verdict->cause != Cause::NoPrinter && verdict->cause != Cause::NoDefault) return *verdict;
    if (auto onDevice = printOnDevice(settings_.devices, job.bytes, patience)) return *onDevice;
    return *verdict;
  }
  if (auto verdict = printWithSpoolerCommand(settings_.destination, job.bytes, patience)) {
    if (verdict->cause == Cause::Printed) return *verdict;
    // Changed: lp asks the same scheduler that did not answer, so what it then says of the default
    // or of a queue ("No default destination.") means the spooler does not answer.
    if (verdict->cause == Cause::NoDefault || verdict->cause == Cause::NotFound) verdict->cause = Cause::SpoolerDown;
    verdict->technical = "no CUPS scheduler answers at " + cupsSchedulerAddress() + "; " + verdict->technical;
    return *verdict;
  }
  if (auto onDevice = printOnDevice(settings_.devices, job.bytes, patience)) return *onDevice;
  return {Cause::NoPrinter, "", "no CUPS scheduler answers, there is no lp or lpr, and no printer device opens"};
}

// The refusal in a parent's words; a finished print's page is saved in the gallery folder.
PrinterFault DesktopPrinter::refusal(const Verdict& verdict, const Job& job) const {
  const std::string cause = causeLine(verdict);
  PrinterFault fault{cause, {cause}};
  std::string where, error;
  if (verdict.cause == Cause::Waiting) {
    fault.message.push_back(translated("The page will print when it is back."));  // the scheduler keeps the job
  } else if (job.print.finished && settings_.gallery != nullptr) {
    const std::string pdf = pdfPage(printedPage(job.print, localPaper()));
    const auto write = [&](FILE* file) {
      return !pdf.empty() && std::fwrite(pdf.data(), 1, pdf.size(), file) == pdf.size();
    };
    where = settings_.gallery->save("print", ".pdf", write, error);
    fault.message.push_back(where.empty() ? translated("The page could not be saved.")
                                          : translated("The page was saved in %s.", {settings_.gallery->shownName()}));
  }
  const std::string line = translated("the print reached no printer: %s (%s)", {cause, verdict.technical});
  const std::string page = !where.empty()   ? translated("the page is in %s", {where})
                           : !error.empty() ? translated("the page could not be saved: %s", {error})
                                            : "";
  std::fprintf(stderr, "zinnaby: %s%s%s\n", line.c_str(), page.empty() ? "" : "; ", page.c_str());
  return fault;
}

// The printer as a sentence names it.
std::string thePrinter(const Verdict& verdict) {
  // TRANSLATORS: the start of a sentence that says what is wrong with the printer.
  if (verdict.printer.empty()) return translated("The printer");
  // TRANSLATORS: the same, with the printer's name for %s.
  return translated("The printer \"%s\"", {verdict.printer});
}

}  // namespace

std::string deliveredLine(const Verdict& verdict) {
  // TRANSLATORS: for a moment over the picture when a print has reached its printer.
  if (verdict.printer.empty()) return translated("The page is on its way to the printer.");
  // TRANSLATORS: %s is the printer's name.
  return translated("The page is on its way to \"%s\".", {verdict.printer});
}

std::string causeLine(const Verdict& verdict) {
  switch (verdict.cause) {
    case Cause::Printed: return "";
    case Cause::NoPrinter: return translated("No printer is set up.");
    case Cause::NoDefault: return translated("No printer is chosen as the default.");
    // TRANSLATORS: here and below, %s is "The printer" or "The printer "name"" as translated.
    case Cause::NotFound: return translated("%s is not set up.", {thePrinter(verdict)});
    case Cause::Stopped: return translated("%s is stopped.", {thePrinter(verdict)});
    case Cause::NotAccepting: return translated("%s takes no pages now.", {thePrinter(verdict)});
    case Cause::Unreachable: return translated("%s cannot be reached.", {thePrinter(verdict)});
    case Cause::SpoolerDown: return translated("The print spooler is not running.");
    case Cause::NoAnswer:
    case Cause::Waiting: return translated("%s does not answer.", {thePrinter(verdict)});
    case Cause::OutOfPaper: return translated("%s is out of paper.", {thePrinter(verdict)});
    case Cause::Refused: break;
  }
  return translated("%s did not take the page.", {thePrinter(verdict)});
}

std::unique_ptr<PrinterSink> makeDesktopPrinter(const DesktopPrinterSettings& settings) {
  return std::make_unique<DesktopPrinter>(settings);
}

}  // namespace platform
