// SPDX-License-Identifier: GPL-3.0-or-later
// The headless machine's time and events: each empty poll costs 1 ms of virtual time, a tune its
// length; scheduled input is delivered at step boundaries once its moment has come. A wait costs
// no real time: once the program repeats the same quiet polls, whole periods of them pass at once.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/display.h"
#include "platform/mouse_machine.h"

namespace platform {

bool CapturePrinter::send(const uint8_t* data, size_t size) {
  if (!refusal_.empty()) return false;
  bytes.insert(bytes.end(), data, data + size);
  return true;
}

bool CapturePrinter::finishJob(const PrintJob& job) {
  if (!refusal_.empty()) return false;
  lastJob = job;
  ++jobs;
  return true;
}

int64_t HeadlessBackend::micros(double seconds) { return std::llround(seconds * 1e6); }

HeadlessBackend::HeadlessBackend(double startTime) : micros_(micros(startTime)) {
  refusingPrinter_.refuse("Device fault");
}

void HeadlessBackend::at(double moment, std::function<void()> action) {
  const int64_t when = micros(moment);
  auto later = std::upper_bound(actions_.begin() + nextAction_, actions_.end(), when,
                                [](int64_t m, const auto& entry) { return m < entry.first; });
  actions_.insert(later, {when, std::move(action)});
}

void HeadlessBackend::pump() {
  ++services_;
  const bool allRan = nextAction_ == actions_.size();
  if (allRan && micros_ >= stopAt_ && micros_ >= lastActionAt_ + afterLast_) throw ProgramEnded{3};
  if (pumping_) return;  // an action that calls a service must not run the actions after it
  runDueActions();
}

void HeadlessBackend::runDueActions() {
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{pumping_ = true};
  while (nextAction_ < actions_.size() && actions_[nextAction_].first <= micros_) {
    auto action = std::move(actions_[nextAction_].second);
    ++nextAction_;
    lastActionAt_ = micros_;
    stirred_ = true;
    action();
  }
}

// A poll of a waiting loop that found nothing, after no work and with nothing arrived: the loop's
// next polls will be the same until the next action is due, so nothing the program can see
// changes when whole periods of them pass at once, each poll still counting its millisecond.
void HeadlessBackend::idlePoll(bool busy, Poll) {
  micros_ += 1000;
  const PollPrint print{services_, mouseDriver.level, display.activePage};
  PollPrint& periodBefore = recentPolls_[polls_++ % Period];
  steadyPolls_ = !busy && !stirred_ && print == periodBefore ? steadyPolls_ + 1 : 0;
  periodBefore = print;
  services_ = 0;
  stirred_ = false;
  if (steadyPolls_ >= Period) letWaitPass();
}

void HeadlessBackend::letWaitPass() {
  const int64_t due =
      nextAction_ < actions_.size() ? actions_[nextAction_].first : std::max(stopAt_, lastActionAt_ + afterLast_);
  if (due >= INT64_MAX / 2) return;  // nothing will ever come: a test without a stop
  // Whole periods only, so the loop meets the moment at the same poll as it would have; the last
  // period before it is polled one by one.
  const int64_t periods = (due - micros_) / (Period * 1000) - 1;
  if (periods > 0) micros_ += periods * Period * 1000;
}

double HeadlessBackend::wallSeconds() {
  std::tm day{};
  day.tm_year = 2025 - 1900;
  day.tm_mon = 5;
  day.tm_mday = 1;
  day.tm_isdst = -1;
  return double(std::mktime(&day)) + now();
}

double HeadlessBackend::timeOfDay() {
  stirred_ = true;  // a program that reads the clock sees time pass: its polls never pass whole
  return double(micros_ % 86400000000) / 1e6;
}

// Input due while the tune sounds arrives at its moment, as on a real machine. Added
// (keep-clicks): a kept click cuts the tune short there.
void HeadlessBackend::playNotes(const std::vector<Note>& notes, const std::string& notation) {
  stirred_ = true;
  sounds_.push_back({now(), "tune " + notation});
  double length = 0;
  for (const Note& note : notes) length += note.totalSeconds;
  const int64_t end = micros_ + micros(length);
  while (!keptClickWaiting()) {
    if (pumping_ || nextAction_ == actions_.size() || actions_[nextAction_].first >= end) {
      micros_ = end;
      return;
    }
    micros_ = std::max(micros_, actions_[nextAction_].first);
    runDueActions();
  }
}

void HeadlessBackend::beep(int hz, int ticks) {
  stirred_ = true;
  sounds_.push_back({now(), "beep " + std::to_string(hz) + " " + std::to_string(ticks)});
}

// A word is given to the voice at its moment and takes no time: it plays while the program goes on.
void HeadlessBackend::say(const SpokenWord& word) {
  sounds_.push_back({now(), "say " + word.language + " " + word.text});
}

void HeadlessBackend::tellScreenReader(const std::string& sentence) { told_.push_back({now(), sentence}); }

}  // namespace platform
