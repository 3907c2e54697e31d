// SPDX-License-Identifier: GPL-3.0-or-later
// libcups: one connection to the scheduler for the whole job, the destination looked up and
// judged from its attributes, the job created, written and closed with the dest API, and then
// watched until it has reached its printer.
#include "platform/desktop/cups_queue.h"

#include <cups/cups.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/desktop/pdf_page.h"
#include "platform/environment.h"
#include "platform/shared_library.h"

namespace platform {

namespace {

// What prints through the scheduler, from libcups.so.2 when the first print goes out.
// clang-format off
#define CUPS_FUNCTIONS(F) \
  F(cupsAddOption) F(cupsCancelDestJob) F(cupsCopyDestInfo) F(cupsCreateDestJob) F(cupsDoRequest) \
  F(cupsEncryption) F(cupsFinishDestDocument) F(cupsFreeDestInfo) F(cupsFreeDests) F(cupsFreeOptions) \
  F(cupsGetDestMediaDefault) F(cupsGetDests2) F(cupsGetNamedDest) F(cupsGetOption) F(cupsLastError) \
  F(cupsLastErrorString) F(cupsServer) F(cupsStartDestDocument) F(cupsWriteRequestData) F(httpClose) \
  F(httpConnect2) F(httpSetTimeout) F(ippAddString) F(ippDelete) F(ippFindAttribute) F(ippGetInteger) \
  F(ippNewRequest) F(ippPort)
// clang-format on
struct Cups {
  static constexpr const char* File = "libcups.so.2";
  CUPS_FUNCTIONS(LIBRARY_FUNCTION)
  void findIn(SharedLibrary& library) { CUPS_FUNCTIONS(FIND_FUNCTION) }
};

const Cups& cups() { return usableFunctions<Cups>(); }  // once printThroughCups has found them loaded

constexpr int ConnectMilliseconds = 3000;
constexpr double PollSeconds = 0.2;  // how often a wait for the scheduler asks whether to go on

int keepWaiting(http_t*, void* patience) { return static_cast<Patience*>(patience)->over() ? 0 : 1; }

struct HttpClose {
  void operator()(http_t* http) const { cups().httpClose(http); }
};
struct DestFree {
  void operator()(cups_dest_t* dest) const { cups().cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cups().cupsFreeDestInfo(info); }
};

std::string option(const cups_dest_t* dest, const char* name) {
  const char* value = cups().cupsGetOption(name, dest->num_options, dest->options);
  return value != nullptr ? value : "";
}

// The printer the user named, if any: the program's setting, else PRINTER, else LPDEST.
std::string namedPrinter(const std::string& destination) {
  if (!destination.empty()) return destination;
  const Environment environment;
  const std::string printer = environment["PRINTER"];
  return printer.empty() || printer == "lp" ? environment["LPDEST"] : printer;
}

Verdict failure(Cause cause, const std::string& printer, Patience& patience) {
  if (patience.over()) cause = Cause::NoAnswer;
  return {cause, printer, std::string("cups: ") + cups().cupsLastErrorString()};
}

// Why the scheduler would not find a destination: none at all, none chosen, or a wrong name.
Verdict noDestination(http_t* http, const std::string& named, Patience& patience) {
  if (!named.empty()) return failure(Cause::NotFound, named, patience);
  cups_dest_t* dests = nullptr;
  const int count = cups().cupsGetDests2(http, &dests);
  cups().cupsFreeDests(count, dests);
  return failure(count == 0 ? Cause::NoPrinter : Cause::NoDefault, "", patience);
}

// A queue that cannot take a job now, judged from what the scheduler says of it.
std::optional<Cause> unready(const cups_dest_t* dest) {
  if (option(dest, "printer-is-accepting-jobs") == "false") return Cause::NotAccepting;
  if (option(dest, "printer-state-reasons").find("offline-report") != std::string::npos) return Cause::Unreachable;
  if (option(dest, "printer-state") == "5") return Cause::Stopped;
  return std::nullopt;
}

// The queue's default paper and printable area; the locale's paper when it has none.
Paper paperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  cups_size_t size;
  if (info == nullptr || !cups().cupsGetDestMediaDefault(http, dest, info, 0, &size) || size.width <= 0 ||
      size.length <= 0)
    return localPaper();
  const double point = PointsPerMillimetre / 100;  // sizes come in hundredths of a millimetre
  return {size.width * point, size.length * point, size.left * point,
          size.top * point,   size.right * point,  size.bottom * point};
}

// The job's state as the scheduler tells it; 0 when it does not answer.
int jobState(http_t* http, int job) {
  ipp_t* request = cups().ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = cups().cupsDoRequest(http, request, "/jobs/");
  ipp_attribute_t* state = cups().ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
  const int value = state != nullptr ? cups().ippGetInteger(state, 0) : 0;
  cups().ippDelete(response);
  return value;
}

bool stillWaiting(int state) { return state < IPP_JSTATE_CANCELED; }  // 0, no answer, among them

// Changed: a job the scheduler took is watched until it has reached its printer (the scheduler
// says it is completed). One that has not when patience ends stays in the queue, as the
// scheduler keeps it, and is told once: a raw queue to a printer that never answers used to
// hold every job "printing" for ever without a word.
Verdict awaitPrinter(http_t* http, const std::string& name, int job, Patience& patience, WaitingJobs& waiting) {
  for (;;) {
    const int state = jobState(http, job);
    if (state == IPP_JSTATE_COMPLETED || patience.givenUp()) return {Cause::Printed, name, ""};
    if (!stillWaiting(state)) return {Cause::Refused, name, "cups: job " + std::to_string(job) + " was stopped"};
    if (patience.over()) {
      waiting[name] = job;
      return {Cause::Waiting, name,
              "cups: job " + std::to_string(job) + " has not reached the printer in time; it stays in the queue"};
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(PollSeconds));
  }
}

Verdict submit(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const std::string& document, const char* format,
               Patience& patience, WaitingJobs& waiting) {
  const std::string name = dest->name;
  int options = 0;
  cups_option_t* list = nullptr;
  // A colour printer whose driver starts in grey prints the screen in its colours all the same.
  if (std::atoi(option(dest, "printer-type").c_str()) & CUPS_PRINTER_COLOR)
    options = cups().cupsAddOption("print-color-mode", "color", options, &list);
  int job = 0;
  const ipp_status_t created = cups().cupsCreateDestJob(http, dest, info, &job, "Zinnaby", options, list);
  cups().cupsFreeOptions(options, list);
  if (created > IPP_STATUS_OK_EVENTS_COMPLETE || job <= 0)
    return failure(created == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? Cause::NotAccepting : Cause::Refused, name,
                   patience);
  const bool written =
      cups().cupsStartDestDocument(http, dest, info, job, "Zinnaby", format, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
      cups().cupsWriteRequestData(http, document.data(), document.size()) == HTTP_STATUS_CONTINUE;
  const ipp_status_t finished = written ? cups().cupsFinishDestDocument(http, dest, info) : cups().cupsLastError();
  if (written && finished <= IPP_STATUS_OK_EVENTS_COMPLETE) return awaitPrinter(http, name, job, patience, waiting);
  Verdict verdict = failure(Cause::Refused, name, patience);
  cups().cupsCancelDestJob(http, dest, job);
  return verdict;
}

}  // namespace

std::optional<Verdict> printThroughCups(const std::string& destination, const std::string& bytes, const PrintJob& job,
                                        Patience& patience, WaitingJobs& waiting) {
  // A libcups that cannot be loaded is a spooler that does not run: the page is saved instead.
  if (std::string problem; loadedFunctions<Cups>(problem) == nullptr)
    return Verdict{Cause::SpoolerDown, "", "cups: " + problem};
  std::unique_ptr<http_t, HttpClose> http(cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                                              cups().cupsEncryption(), 1, ConnectMilliseconds,
                                                              nullptr));
  if (!http) return std::nullopt;
  cups().httpSetTimeout(http.get(), PollSeconds, keepWaiting, &patience);
  const std::string named = namedPrinter(destination);
  std::unique_ptr<cups_dest_t, DestFree> dest(
      cups().cupsGetNamedDest(http.get(), destination.empty() ? nullptr : destination.c_str(), nullptr));
  if (!dest) return noDestination(http.get(), named, patience);
  if (auto cause = unready(dest.get()))
    return Verdict{*cause, dest->name, "cups: " + option(dest.get(), "printer-state-reasons")};
  // A printer that has not taken the job left waiting is not given another one.
  if (const auto left = waiting.find(dest->name); left != waiting.end()) {
    if (stillWaiting(jobState(http.get(), left->second)))
      return Verdict{Cause::NoAnswer, dest->name, "cups: job " + std::to_string(left->second) + " still waits for it"};
    waiting.erase(left);
  }
  std::unique_ptr<cups_dinfo_t, InfoFree> info(cups().cupsCopyDestInfo(http.get(), dest.get()));
  if (option(dest.get(), "printer-make-and-model") == "Local Raw Printer")
    return submit(http.get(), dest.get(), info.get(), bytes, CUPS_FORMAT_RAW, patience, waiting);
  if (!job.finished) return Verdict{Cause::Printed, dest->name, ""};  // Esc stopped it: no page
  const std::string pdf = pdfPage(printedPage(job, paperOf(http.get(), dest.get(), info.get())));
  if (pdf.empty()) {
    const std::string problem = cairoProblem();
    return Verdict{Cause::Refused, dest->name,
                   "cairo could not make the page" + (problem.empty() ? "" : ": " + problem)};
  }
  return submit(http.get(), dest.get(), info.get(), pdf, CUPS_FORMAT_PDF, patience, waiting);
}

std::string cupsSchedulerAddress() { return cups().cupsServer(); }

}  // namespace platform
