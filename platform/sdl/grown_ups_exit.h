// SPDX-License-Identifier: GPL-3.0-or-later
// The kiosk's exit for a grown-up, from the keys as they go down and up: Ctrl+Shift+Q asks for
// the end (the program's about box), and the end is taken only by one more key pressed once every
// key is up, or by Ctrl+Shift+Q held two seconds with no other key. A hand slapped on the keyboard
// presses other keys with the chord: its keys are nobody's, and its request ends nothing.
#pragma once

#include <chrono>
#include <map>
#include <optional>

namespace platform {

class GrownUpsExit {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto HoldToEnd = std::chrono::seconds(2);

  enum class Press {
    Passes,         // an ordinary key, for the program
    AsksForTheEnd,  // the chord: the program's Esc that asks for the end
    Swallowed,      // pressed before every key was up after the chord
  };
  // A key went down (not a repeat): `chord` for the Q of Ctrl+Shift+Q, `chordPart` for it, Ctrl
  // and Shift.
  Press pressed(int key, bool chord, bool chordPart, Clock::time_point now);
  void released(int key);
  // Whether a repeat of a held key is swallowed: until every key is up after the chord.
  bool swallowsRepeats() const { return stage_ == Stage::Held; }
  // True once, when the chord has been held long enough: the end is taken, and asked for again.
  bool heldLongEnough(Clock::time_point now);
  // How long the chord has still to be held, while it is.
  std::optional<Clock::duration> holdLeft(Clock::time_point now) const;
  // Whether the end the program was last asked for may be taken.
  bool endTaken() const { return stage_ == Stage::Taken; }

 private:
  enum class Stage {
    Idle,
    Held,   // the chord pressed: keys are down
    Ready,  // every key up after the grown-up's chord: the next key takes the end
    Taken,
  };
  Stage stage_ = Stage::Idle;
  std::map<int, bool> down_;  // the keys down, each with whether it is part of the chord
  bool clean_ = false;        // nothing but the chord's keys went down since the chord
  bool holding_ = false;      // the chord's keys down since it, none released
  Clock::time_point heldSince_{};
};

}  // namespace platform
