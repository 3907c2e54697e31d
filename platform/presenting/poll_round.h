// SPDX-License-Identifier: GPL-3.0-or-later
// Input that arrives while the program rests may come after the poll that would see it has
// looked: the program's polls then go round without rest until one kind of poll comes round
// again, by which time every poll of the loop it is in has looked once.
#pragma once

#include "platform/machine.h"

namespace platform {

class PollRound {
 public:
  // Input has arrived: the polls that follow look for it without rest.
  void inputArrived() {
    looking_ = true;
    seen_ = 0;
  }
  // The program did work: it has taken the input.
  void answered() { looking_ = false; }
  // Whether an empty poll of this kind may rest now.
  bool mayRest(Poll poll) {
    if (!looking_) return true;
    const unsigned kind = 1u << unsigned(poll);
    if (seen_ & kind) {
      looking_ = false;
      return true;
    }
    seen_ |= kind;
    return false;
  }

 private:
  bool looking_ = false;
  unsigned seen_ = 0;  // the kinds of poll made since the input came
};

}  // namespace platform
