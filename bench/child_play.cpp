// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-play-bench PICTURES: two children's figures in the program's own virtual time on the
// headless machine, the same every run. A switch user at scan = 2 joins each letter's dots,
// pressing the switch a moment after the ring has come to the dot that is due: the seconds spent
// waiting for the ring ("scan L SECONDS", tunes off so that only the ring counts). A quick child
// clicks A's twenty dots five times a second with the preset for the youngest and the tunes on:
// the seconds from the last click until every dot is joined ("lag SECONDS").
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/program.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard_machine.h"
#include "platform/mouse_machine.h"
#include "puzzle/dot_lists.h"
#include "settings/options.h"
#include "state/program_state.h"
#include "tools/replay_script.h"

using namespace platform;

namespace {

constexpr double Start = 28800;
constexpr double TitleKey = 10.5, Playing = 11.0;  // after the mascot's pause: the title, then a puzzle
constexpr double Look = 0.01;                      // seconds between two looks of the child at the screen
constexpr double Reaction = 0.3;                   // a switch user presses this long after the ring has come
constexpr double Never = 5000;                     // a run that has not finished by then is stopped

// One run of the whole program, with input at moments and a child who looks at the screen.
class Session {
 public:
  explicit Session(const Options& options) {
    installBackend(machine_);
    resetMachine();
    setOptions(options);
    keepEachRelease(options.keepClicks);
    Key(TitleKey, "x");
  }
  void Key(double moment, const std::string& name) {
    machine_.at(Start + moment, [name] { keyPressed(*KeyForName(name, false, false)); });
  }
  void Click(double moment, int x, int y) {
    machine_.at(Start + moment, [x, y] {
      pointerMoved(x, y);
      buttonPressed(0);
      buttonReleased(0);
    });
  }
  // From `moment` on, `look` every Look seconds until it says the child is done.
  void Watch(double moment, std::function<bool(double now)> look) {
    look_ = std::move(look);
    machine_.at(Start + moment, [this] { LookAgain(); });
  }
  void Run() {
    machine_.stopAt(Start + Never);
    RunProgram();
    setOptions(Options{});
  }

 private:
  void LookAgain() {
    const double now = machine_.now() - Start;
    if (look_(now))
      machine_.stopAt(machine_.now());
    else
      machine_.at(machine_.now() + Look, [this] { LookAgain(); });
  }

  HeadlessBackend machine_{Start};
  std::function<bool(double)> look_;
};

int DueDot() {
  return State.DotsReached <= 1 || State.LastClickLetter == State.CurrentLetter ? State.DotsReached + 1 : 1;
}

// Seconds a switch user waits for the ring to reach each due dot of the letter, summed.
double ScanWaiting(char letter) {
  Options scan;
  scan.scan = 2;
  Session session(scan);
  session.Key(Playing, "f2");  // the tunes off: the time is the ring's
  if (letter != 'A') session.Key(Playing + 0.05, std::string(1, char(letter - 'A' + 'a')));
  double waiting = 0, ready = Playing + 0.2, arrived = -1;
  session.Watch(ready, [&](double now) {
    if (State.PuzzleFinished == 1) return true;
    const int k = DueDot();
    const bool onDue = mouseDriver.x == State.DotTable[2 * k - 1] + 4 && mouseDriver.y == State.DotTable[2 * k] + 4;
    if (!onDue) {
      arrived = -1;
    } else if (arrived < 0) {
      arrived = now;
    } else if (now - arrived >= Reaction) {
      waiting += arrived - ready;
      ready = now;
      arrived = -1;
      buttonPressed(0);
      buttonReleased(0);
    }
    return false;
  });
  session.Run();
  return State.PuzzleFinished == 1 ? waiting : -1;
}

// Seconds from the last of twenty quick clicks on A's dots until all of them are joined.
double KeptClicksLag() {
  Options young;
  young.young = young.keepClicks = young.bigTargets = young.smoothPencil = true;
  young.hint = 10;
  Session session(young);
  const auto& dots = DotList(1);
  const double last = Playing + 0.2 * 19;
  for (int k = 0; k < 20; ++k) session.Click(Playing + 0.2 * k, dots[2 * k] + 4, dots[2 * k + 1] + 4);
  double joined = -1;
  session.Watch(last, [&](double now) {
    if (State.PuzzleFinished == 1 && State.DotsReached == 20) joined = now;
    return joined >= 0;
  });
  session.Run();
  return joined < 0 ? -1 : joined - last;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: zinnaby-play-bench PICTURES (the folder of the generated pictures)\n");
    return 2;
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) std::printf("scan %c %.2f\n", letter, ScanWaiting(letter));
  std::printf("lag %.2f\n", KeptClicksLag());
  return 0;
}
