// SPDX-License-Identifier: GPL-3.0-or-later
// Delivery of the test mode's events: the same machine calls the replay tool makes.
#include "platform/web/web_replay.h"

#include <algorithm>

#include "platform/keyboard_machine.h"
#include "platform/mouse_machine.h"
#include "platform/program_end.h"
#include "platform/web/page.h"

namespace platform {

namespace {
constexpr double AfterLast = 1.0;  // the program runs on for a second after the script's last event
}

std::unique_ptr<WebReplay> WebReplay::fromPage() {
  const int count = pageReplayCount();
  if (count == 0) return nullptr;
  auto replay = std::make_unique<WebReplay>();
  replay->clock_ = pageReplayClock();
  replay->stop_ = pageReplayEnd() + AfterLast;
  for (int i = 0; i < count; ++i) {
    int fields[5] = {0, 0, 0, 0, 0};
    const double moment = pageReplayEvent(i, fields);
    replay->events_.push_back({moment, fields[0], fields[1], fields[2], fields[3], fields[4]});
  }
  return replay;
}

bool WebReplay::deliver(double elapsed, const std::function<void(int event)>& shoot) {
  if (next_ == events_.size() && elapsed >= stopMoment()) throw ProgramEnded{3};
  const size_t first = next_;
  while (next_ < events_.size() && events_[next_].moment <= elapsed) {
    const Event& e = events_[next_];
    const int index = int(next_++);
    lastAt_ = elapsed;
    switch (e.kind) {
      case Key: keyPressed(PcKey{uint8_t(e.a), e.b != 0, uint8_t(e.c), uint8_t(e.d)}); break;
      case Move: pointerMoved(e.a, e.b); break;
      case Press: buttonPressed(e.a); break;
      case Release: buttonReleased(e.a); break;
      case Shot: shoot(index); break;
      default: break;
    }
  }
  return next_ != first;
}

double WebReplay::stopMoment() const { return std::max(stop_, lastAt_ + AfterLast); }

double WebReplay::secondsToNext(double elapsed) const {
  return (next_ < events_.size() ? events_[next_].moment : stopMoment()) - elapsed;
}

}  // namespace platform
