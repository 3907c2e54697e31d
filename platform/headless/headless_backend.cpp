// The headless machine's time and events: each empty poll costs 1 ms of virtual time, a tune its
// length; scheduled input is delivered at step boundaries once its moment has come.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
  if (micros_ >= stopAt_) throw ProgramEnded{3};
  if (pumping_) return;  // an action that calls a service must not run the actions after it
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{pumping_ = true};
  while (nextAction_ < actions_.size() && actions_[nextAction_].first <= micros_) {
    auto action = std::move(actions_[nextAction_].second);
    ++nextAction_;
    action();
  }
}

void HeadlessBackend::idlePoll(bool) { micros_ += 1000; }

double HeadlessBackend::timeOfDay() { return double(micros_ % 86400000000) / 1e6; }

void HeadlessBackend::playNotes(const std::vector<Note>& notes, const std::string& notation) {
  sounds_.push_back({now(), "tune " + notation});
  double length = 0;
  for (const Note& note : notes) length += note.totalSeconds;
  micros_ += micros(length);
}

void HeadlessBackend::beep(int hz, int ticks) {
  sounds_.push_back({now(), "beep " + std::to_string(hz) + " " + std::to_string(ticks)});
}
