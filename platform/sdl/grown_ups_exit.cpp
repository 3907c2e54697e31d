// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of the grown-up's exit. Changed: the other keys of the press that held Ctrl+Shift+Q
// were taken as the farewell's key, so one slap on the keyboard ended the kiosk.
#include "platform/sdl/grown_ups_exit.h"

#include <algorithm>

namespace platform {

GrownUpsExit::Press GrownUpsExit::pressed(int key, bool chord, bool chordPart, Clock::time_point now) {
  const bool othersDown = std::any_of(down_.begin(), down_.end(), [](const auto& d) { return !d.second; });
  down_[key] = chordPart;
  if (stage_ == Stage::Held) {
    if (!chordPart) clean_ = holding_ = false;
    return Press::Swallowed;  // a second Q with Ctrl+Shift still down asks nothing more
  }
  if (chord) {
    stage_ = Stage::Held;
    clean_ = holding_ = !othersDown;
    heldSince_ = now;
    return Press::AsksForTheEnd;
  }
  if (stage_ == Stage::Ready) stage_ = Stage::Taken;
  return Press::Passes;
}

void GrownUpsExit::released(int key) {
  down_.erase(key);
  holding_ = false;
  if (stage_ == Stage::Held && down_.empty()) stage_ = clean_ ? Stage::Ready : Stage::Idle;
}

bool GrownUpsExit::heldLongEnough(Clock::time_point now) {
  if (!holding_ || now - heldSince_ < HoldToEnd) return false;
  holding_ = false;
  stage_ = Stage::Taken;
  return true;
}

std::optional<GrownUpsExit::Clock::duration> GrownUpsExit::holdLeft(Clock::time_point now) const {
  if (!holding_) return std::nullopt;
  return std::max(Clock::duration::zero(), heldSince_ + HoldToEnd - now);
}

}  // namespace platform
