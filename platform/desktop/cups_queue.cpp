// libcups: one connection to the scheduler for the whole job, the destination looked up and
// judged from its attributes, and the job created, written and closed with the dest API.
#include "platform/desktop/cups_queue.h"

#include <cups/cups.h>

#include <cstdlib>
#include <memory>

#include "platform/desktop/pdf_page.h"

namespace {

constexpr int ConnectMilliseconds = 3000;
constexpr double PollSeconds = 0.2;  // how often a wait for the scheduler asks whether to go on

int keepWaiting(http_t*, void* patience) { return static_cast<Patience*>(patience)->over() ? 0 : 1; }

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

std::string option(const cups_dest_t* dest, const char* name) {
  const char* value = cupsGetOption(name, dest->num_options, dest->options);
  return value != nullptr ? value : "";
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The printer the user named, if any: the program's setting, else PRINTER, else LPDEST.
std::string namedPrinter(const std::string& destination) {
  if (!destination.empty()) return destination;
  const std::string printer = environment("PRINTER");
  return printer.empty() || printer == "lp" ? environment("LPDEST") : printer;
}

Verdict failure(Cause cause, const std::string& printer, Patience& patience) {
  if (patience.over()) cause = Cause::NoAnswer;
  return {cause, printer, std::string("cups: ") + cupsLastErrorString()};
}

// Why the scheduler would not find a destination: none at all, none chosen, or a wrong name.
Verdict noDestination(http_t* http, const std::string& named, Patience& patience) {
  if (!named.empty()) return failure(Cause::NotFound, named, patience);
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http, &dests);
  cupsFreeDests(count, dests);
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
  if (info == nullptr || !cupsGetDestMediaDefault(http, dest, info, 0, &size) || size.width <= 0 || size.length <= 0)
    return localPaper();
  const double point = PointsPerMillimetre / 100;  // sizes come in hundredths of a millimetre
  return {size.width * point, size.length * point, size.left * point,
          size.top * point,   size.right * point,  size.bottom * point};
}

Verdict submit(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const std::string& document, const char* format,
               Patience& patience) {
  const std::string name = dest->name;
  int options = 0;
  cups_option_t* list = nullptr;
  // A colour printer whose driver starts in grey prints the screen in its colours all the same.
  if (std::atoi(option(dest, "printer-type").c_str()) & CUPS_PRINTER_COLOR)
    options = cupsAddOption("print-color-mode", "color", options, &list);
  int job = 0;
  const ipp_status_t created = cupsCreateDestJob(http, dest, info, &job, "Zinnaby", options, list);
  cupsFreeOptions(options, list);
  if (created > IPP_STATUS_OK_EVENTS_COMPLETE || job <= 0)
    return failure(created == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? Cause::NotAccepting : Cause::Refused, name,
                   patience);
  const bool written =
      cupsStartDestDocument(http, dest, info, job, "Zinnaby", format, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(http, document.data(), document.size()) == HTTP_STATUS_CONTINUE;
  const ipp_status_t finished = written ? cupsFinishDestDocument(http, dest, info) : cupsLastError();
  if (written && finished <= IPP_STATUS_OK_EVENTS_COMPLETE) return {Cause::Printed, name, ""};
  Verdict verdict = failure(Cause::Refused, name, patience);
  cupsCancelDestJob(http, dest, job);
  return verdict;
}

}  // namespace

std::optional<Verdict> printThroughCups(const std::string& destination, const std::string& bytes, const PrintJob& job,
                                        Patience& patience) {
  std::unique_ptr<http_t, HttpClose> http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectMilliseconds, nullptr));
  if (!http) return std::nullopt;
  httpSetTimeout(http.get(), PollSeconds, keepWaiting, &patience);
  const std::string named = namedPrinter(destination);
  std::unique_ptr<cups_dest_t, DestFree> dest(
      cupsGetNamedDest(http.get(), destination.empty() ? nullptr : destination.c_str(), nullptr));
  if (!dest) return noDestination(http.get(), named, patience);
  if (auto cause = unready(dest.get()))
    return Verdict{*cause, dest->name, "cups: " + option(dest.get(), "printer-state-reasons")};
  std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http.get(), dest.get()));
  if (option(dest.get(), "printer-make-and-model") == "Local Raw Printer")
    return submit(http.get(), dest.get(), info.get(), bytes, CUPS_FORMAT_RAW, patience);
  if (!job.finished) return Verdict{Cause::Printed, dest->name, ""};  // Esc stopped it: no page
  const std::string pdf = pdfPage(printedPage(job, paperOf(http.get(), dest.get(), info.get())));
  if (pdf.empty()) return Verdict{Cause::Refused, dest->name, "cairo could not make the page"};
  return submit(http.get(), dest.get(), info.get(), pdf, CUPS_FORMAT_PDF, patience);
}
