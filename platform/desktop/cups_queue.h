// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through the CUPS scheduler with libcups: what the destination is (a raw queue gets
// the print's own bytes, a queue with a driver the page document as a PDF), whether it can take
// a job now, and the job itself. Every wait for the scheduler ends when patience does.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/desktop/delivery.h"
#include "platform/machine.h"

namespace platform {

// The job left waiting on each queue whose printer did not answer, by the queue's name.
using WaitingJobs = std::map<std::string, int>;

// Prints on the destination (empty: PRINTER, LPDEST or the scheduler's default) and waits until
// the job has reached its printer; nothing when no scheduler answers, and the spooler down when
// libcups cannot be loaded. A print that Esc stopped
// is not sent to a queue with a driver. A job that has not reached its printer when patience
// ends stays in the queue and in `waiting`; while it waits, a print to that queue is refused.
std::optional<Verdict> printThroughCups(const std::string& destination, const std::string& bytes, const PrintJob& job,
                                        Patience& patience, WaitingJobs& waiting);
// Where libcups looks for the scheduler: CUPS_SERVER, the client's settings, or its own socket
// (once printThroughCups has loaded it).
std::string cupsSchedulerAddress();

}  // namespace platform
