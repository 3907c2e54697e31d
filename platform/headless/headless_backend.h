// The test backend: a virtual clock, input events scheduled at virtual moments, and captured
// tunes, beeps and printer bytes. Nothing takes real time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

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
    std::string text;  // "tune <notation>" or "beep <Hz> <ticks>"
  };

  explicit HeadlessBackend(double startTime = 28800.0);

  void pump() override;
  void idlePoll(bool busy) override;
  double timeOfDay() override;
  void playNotes(const std::vector<Note>& notes, const std::string& notation) override;
  void beep(int hz, int ticks) override;
  PrinterSink& printer() override { return printer_ ? *printer_ : refusingPrinter_; }
  PictureKeeper& gallery() override { return gallery_ ? *gallery_ : Backend::gallery(); }

  // Runs the action once virtual time has reached the moment (actions run in moment order).
  void at(double moment, std::function<void()> action);
  // The program is stopped (exit code 3) once virtual time reaches the moment.
  void stopAt(double moment) { stopAt_ = micros(moment); }
  void usePrinter(PrinterSink& sink) { printer_ = &sink; }
  void useGallery(PictureKeeper* keeper) { gallery_ = keeper; }  // nullptr: no gallery

  double now() const { return micros_ / 1e6; }
  const std::vector<Sound>& sounds() const { return sounds_; }

 private:
  static int64_t micros(double seconds);

  int64_t micros_;  // virtual time in whole microseconds, so that many small steps add up exactly
  int64_t stopAt_ = INT64_MAX;
  std::vector<std::pair<int64_t, std::function<void()>>> actions_;  // sorted by moment
  size_t nextAction_ = 0;
  bool pumping_ = false;
  std::vector<Sound> sounds_;
  CapturePrinter refusingPrinter_;
  PrinterSink* printer_ = nullptr;  // none: a printer that does not accept data (safe to copy)
  PictureKeeper* gallery_ = nullptr;
};

// Writes the visible page through the current palette as a 640 x 350 PNG; false on failure.
bool writeScreenshot(const std::string& path);
