// SPDX-License-Identifier: GPL-3.0-or-later
// The page's test mode: the input of a replay script, handed to the page as timed events,
// reaches the machine at its moments as the replay tool delivers it, and the program stops a
// second after the script's end and its last event. Shots of the canvas, print bytes and
// sounds go back to the page.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class WebReplay {
 public:
  // What an event does; the page's events name these numbers.
  enum Kind { Key = 0, Move = 1, Press = 2, Release = 3, Shot = 4 };

  // The page's script, or nothing when the page is not in its test mode.
  static std::unique_ptr<WebReplay> fromPage();

  // The time of day at the start, in seconds.
  double clock() const { return clock_; }
  // Seconds from `elapsed` to the next event, or to the end.
  double secondsToNext(double elapsed) const;
  // Delivers every event due `elapsed` seconds after the start, true when there were some;
  // `shoot` takes the shots. Throws ProgramEnded (exit code 3) once the script has run out.
  bool deliver(double elapsed, const std::function<void(int event)>& shoot);

 private:
  struct Event {
    double moment;
    int kind, a, b, c, d;
  };
  double stopMoment() const;  // once every event has come

  std::vector<Event> events_;
  size_t next_ = 0;
  double clock_ = 0, stop_ = 0, lastAt_ = 0;  // lastAt_: when the last event came
};

}  // namespace platform
