// SPDX-License-Identifier: GPL-3.0-or-later
// The test backend: a virtual clock, input events scheduled at virtual moments (also while a
// tune sounds), and captured tunes, beeps, spoken words and printer bytes. Nothing takes real time, not even a long
// wait.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace platform {

// Printer bytes kept in memory, or refused with a condition.
class CapturePrinter : public PrinterSink {
 public:
  bool send(const uint8_t* data, size_t size) override;
  bool finishJob(const PrintJob& job) override;
  std::string condition() const override { return refusal_; }
  void refuse(const std::string& condition) { refusal_ = condition; }
  std::vector<uint8_t> bytes;
  int jobs = 0;      // finished jobs
  PrintJob lastJob;  // what the last finished job was besides its bytes

 private:
  std::string refusal_;  // empty: the printer accepts data
};

class HeadlessBackend : public Backend {
 public:
  struct Sound {
    double time;
    std::string text;  // "tune <notation>", "beep <Hz> <ticks>" or "say <language> <text>"
  };
  struct Told {
    double time;
    std::string sentence;
  };

  explicit HeadlessBackend(double startTime = 28800.0);

  void pump() override;
  void idlePoll(bool busy, Poll poll) override;
  double timeOfDay() override;
  double steadySeconds() override { return now(); }
  // The virtual clock as a day's time, the day being 1 June 2025 of the local time zone.
  double wallSeconds() override;
  void playNotes(const std::vector<Note>& notes, const std::string& notation) override;
  void beep(int hz, int ticks) override;
  void say(const SpokenWord& word) override;
  void tellScreenReader(const std::string& sentence) override;
  PrinterSink& printer() override { return printer_ ? *printer_ : refusingPrinter_; }
  PictureKeeper& gallery() override { return gallery_ ? *gallery_ : Backend::gallery(); }
  KeptText& printRecord() override { return printRecord_ ? *printRecord_ : Backend::printRecord(); }

  // Runs the action once virtual time has reached the moment (actions run in moment order).
  void at(double moment, std::function<void()> action);
  // The program is stopped (exit code 3) once every action has run and virtual time has reached
  // the moment and `afterLast` seconds past the run of the last action.
  void stopAt(double moment, double afterLast = 0) {
    stopAt_ = micros(moment);
    afterLast_ = micros(afterLast);
  }
  void usePrinter(PrinterSink& sink) { printer_ = &sink; }
  void useGallery(PictureKeeper* keeper) { gallery_ = keeper; }     // nullptr: no gallery
  void usePrintRecord(KeptText* record) { printRecord_ = record; }  // nullptr: nothing kept

  double now() const { return micros_ / 1e6; }
  const std::vector<Sound>& sounds() const { return sounds_; }
  // What a screen reader was told, each sentence at its moment.
  const std::vector<Told>& toldScreenReader() const { return told_; }

 private:
  static int64_t micros(double seconds);
  void runDueActions();
  void letWaitPass();  // polls of a steady wait, passed whole periods at a time

  // A waiting loop repeats the same polls: as many services between two polls, the pointer at the
  // same level, the same page drawn on. Periods of 12 polls fit loops of 1, 2, 3, 4 or 6 polls.
  static constexpr int Period = 12;
  struct PollPrint {
    unsigned services = 0;
    int pointerLevel = 0, activePage = 0;
    bool operator==(const PollPrint&) const = default;
  };
  std::array<PollPrint, Period> recentPolls_{};
  uint64_t polls_ = 0;
  int steadyPolls_ = 0;  // polls in a row that are quiet and repeat the poll a period before
  unsigned services_ = 0;
  bool stirred_ = true;  // input arrived, time was read or a sound played since the last poll

  int64_t micros_;  // virtual time in whole microseconds, so that many small steps add up exactly
  int64_t stopAt_ = INT64_MAX, afterLast_ = 0, lastActionAt_ = 0;
  std::vector<std::pair<int64_t, std::function<void()>>> actions_;  // sorted by moment
  size_t nextAction_ = 0;
  bool pumping_ = false;
  std::vector<Sound> sounds_;
  std::vector<Told> told_;
  CapturePrinter refusingPrinter_;
  PrinterSink* printer_ = nullptr;  // none: a printer that does not accept data (safe to copy)
  PictureKeeper* gallery_ = nullptr;
  KeptText* printRecord_ = nullptr;
};

// Writes the visible page through the current palette as a 640 x 350 PNG; false on failure.
bool writeScreenshot(const std::string& path);

}  // namespace platform
