// SPDX-License-Identifier: GPL-3.0-or-later
// Input that arrives during a rest is looked for by every poll of the program's loop before the
// next rest, whichever poll it came after and however many polls that loop makes.
#include "platform/presenting/poll_round.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// The polls made after input arrives until the first that may rest (that one included).
std::vector<Poll> PollsUntilRest(PollRound& round, const std::vector<Poll>& loop) {
  std::vector<Poll> made;
  for (size_t i = 0; i < 3 * loop.size(); ++i) {
    made.push_back(loop[i % loop.size()]);
    if (round.mayRest(made.back())) return made;
  }
  return made;
}

TEST(PollRound, EveryPollOfTheLoopLooksOnceBeforeTheNextRest) {
  using enum Poll;
  const struct {
    const char* loop;
    std::vector<Poll> polls;  // in the order the loop makes them, from after the input came
    std::vector<Poll> untilRest;
  } cases[] = {
      {"main loop, input during the button poll's rest", {Keys, Buttons}, {Keys, Buttons, Keys}},
      {"main loop, input during the key poll's rest", {Buttons, Keys}, {Buttons, Keys, Buttons}},
      {"a box waiting for a key or a click", {Keys, Buttons}, {Keys, Buttons, Keys}},
      {"the printer menu, keys only", {Keys}, {Keys, Keys}},
      {"a wait on the clock", {Clock, Keys, Buttons}, {Clock, Keys, Buttons, Clock}},
  };
  for (const auto& c : cases) {
    PollRound round;
    EXPECT_TRUE(round.mayRest(c.polls[0])) << c.loop << ": no input, rests at once";
    round.inputArrived();
    EXPECT_EQ(PollsUntilRest(round, c.polls), c.untilRest) << c.loop;
    EXPECT_TRUE(round.mayRest(c.polls[0])) << c.loop << ": answered, rests again";
  }
}

TEST(PollRound, WorkMeansTheInputWasTaken) {
  PollRound round;
  round.inputArrived();
  EXPECT_FALSE(round.mayRest(Poll::Keys));
  round.answered();
  EXPECT_TRUE(round.mayRest(Poll::Buttons));
}

}  // namespace
