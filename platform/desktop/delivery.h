// SPDX-License-Identifier: GPL-3.0-or-later
// How a print reaches the printer, whichever way it goes (the CUPS scheduler, a spooler
// command, a printer device): the verdict it comes back with, and the patience it is given.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace platform {

// Why a print did not reach the printer, in the words a parent reads (see causeLine).
enum class Cause {
  Printed,
  NoPrinter,
  NoDefault,
  NotFound,
  Stopped,
  NotAccepting,
  Unreachable,
  SpoolerDown,
  NoAnswer,
  Waiting,  // the scheduler took the job, and it waits in the queue for a printer that does not answer
  OutOfPaper,
  Refused
};

struct Verdict {
  Cause cause = Cause::Printed;
  std::string printer;    // the destination's name, where one was named
  std::string technical;  // what the spooler or the system said, for standard error
};

// A delivery goes on until its time is over or the program gives it up.
class Patience {
 public:
  using Clock = std::chrono::steady_clock;
  Patience(const std::atomic<bool>& givenUp, double seconds)
      : givenUp_(givenUp),
        deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))) {}
  bool over() const { return givenUp_ || Clock::now() >= deadline_; }
  bool givenUp() const { return givenUp_; }
  // What is left, in milliseconds, for a wait that cannot be woken (0 when over).
  int millisecondsLeft() const {
    if (over()) return 0;
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count()) + 1;
  }

 private:
  const std::atomic<bool>& givenUp_;
  Clock::time_point deadline_;
};

// The first line of a refusal's message: "The printer "x" is stopped." and the like.
std::string causeLine(const Verdict& verdict);
// The line for a page that reached its printer: "The page is on its way to "x"."
std::string deliveredLine(const Verdict& verdict);

}  // namespace platform
