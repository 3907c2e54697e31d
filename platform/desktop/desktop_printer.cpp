// The desktop printer's deliveries: one thread takes the finished prints in turn, tries the
// CUPS scheduler, then the spooler's command, then the printer devices, and leaves a refusal
// for the program to show. The program's end waits a moment for a delivery, then gives it up.
#include "platform/desktop/desktop_printer.h"

#include <signal.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/desktop/cups_queue.h"
#include "platform/desktop/pdf_page.h"
#include "platform/desktop/spooler_sink.h"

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
  Verdict deliver(const Job& job, Patience& patience) const;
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
    const Verdict verdict = deliver(job, patience);
    std::optional<PrinterFault> fault;
    if (verdict.cause != Cause::Printed && !givenUp_) fault = refusal(verdict, job);
    std::lock_guard lock(mutex_);
    if (fault) refusals_.push_back(std::move(*fault));
    if (verdict.cause == Cause::Printed && job.print.finished && !givenUp_)
      deliveries_.push_back(deliveredLine(verdict));
    --onItsWay_;
    idle_.notify_all();
  }
}

Verdict DesktopPrinter::deliver(const Job& job, Patience& patience) const {
  if (auto verdict = printThroughCups(settings_.destination, job.bytes, job.print, patience)) {
    if (verdict->cause != Cause::NoPrinter && verdict->cause != Cause::NoDefault) return *verdict;
    if (auto onDevice = printOnDevice(settings_.devices, job.bytes, patience)) return *onDevice;
    return *verdict;
  }
  if (auto verdict = printWithSpoolerCommand(settings_.destination, job.bytes, patience)) return *verdict;
  if (auto onDevice = printOnDevice(settings_.devices, job.bytes, patience)) return *onDevice;
  return {Cause::NoPrinter, "", "no CUPS scheduler answers, there is no lp or lpr, and no printer device opens"};
}

// The refusal in a parent's words; a finished print's page is saved in the gallery folder.
PrinterFault DesktopPrinter::refusal(const Verdict& verdict, const Job& job) const {
  const std::string cause = causeLine(verdict);
  PrinterFault fault{cause, {cause}};
  std::string where, error;
  if (job.print.finished && settings_.gallery != nullptr) {
    const std::string pdf = pdfPage(printedPage(job.print, localPaper()));
    const auto write = [&](FILE* file) {
      return !pdf.empty() && std::fwrite(pdf.data(), 1, pdf.size(), file) == pdf.size();
    };
    where = settings_.gallery->save("print", ".pdf", write, error);
    fault.message.push_back(where.empty() ? "The page could not be saved."
                                          : "The page was saved in " + settings_.gallery->shownName() + ".");
  }
  std::fprintf(stderr, "zinnaby: the print reached no printer: %s (%s)%s%s\n", cause.c_str(), verdict.technical.c_str(),
               where.empty() ? "" : "; the page is in ", where.empty() ? error.c_str() : where.c_str());
  return fault;
}

std::string thePrinter(const Verdict& verdict) {
  return verdict.printer.empty() ? "The printer" : "The printer \"" + verdict.printer + "\"";
}

}  // namespace

std::string deliveredLine(const Verdict& verdict) {
  const std::string to = verdict.printer.empty() ? "the printer" : "\"" + verdict.printer + "\"";
  return "The page is on its way to " + to + ".";
}

std::string causeLine(const Verdict& verdict) {
  switch (verdict.cause) {
    case Cause::Printed: return "";
    case Cause::NoPrinter: return "No printer is set up.";
    case Cause::NoDefault: return "No printer is chosen as the default.";
    case Cause::NotFound: return thePrinter(verdict) + " is not set up.";
    case Cause::Stopped: return thePrinter(verdict) + " is stopped.";
    case Cause::NotAccepting: return thePrinter(verdict) + " takes no pages now.";
    case Cause::Unreachable: return thePrinter(verdict) + " cannot be reached.";
    case Cause::SpoolerDown: return "The print spooler is not running.";
    case Cause::NoAnswer: return thePrinter(verdict) + " does not answer.";
    case Cause::OutOfPaper: return thePrinter(verdict) + " is out of paper.";
    case Cause::Refused: break;
  }
  return thePrinter(verdict) + " did not take the page.";
}

std::unique_ptr<PrinterSink> makeDesktopPrinter(const DesktopPrinterSettings& settings) {
  return std::make_unique<DesktopPrinter>(settings);
}
