// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play and scanning in the whole program: Tab's targets in their order (the dots in their
// places on the screen, or a finished picture's regions, then the panel's controls), Shift+Tab,
// Space and Enter as clicks; the scan's order from the dot just joined, the panel as a group the
// switch opens, and the printer menu's lines.
#include <cmath>
#include <functional>
#include <set>

#include "app/shell.h"
#include "tests/support/scenario_fixture.h"

namespace {

constexpr PcKey ShiftTab{0x0F, false, ShiftLeft | ShiftRight, 0};

class KeyboardPlayTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    Options play;
    play.keyboardPlay = true;
    setOptions(play);
  }
  // Where the pointer is at each moment, from `from` on, a key every `every` seconds.
  void Press(double from, int times, const std::string& key, std::vector<Seed>& where, double every = 0.1) {
    for (int i = 0; i < times; ++i) {
      Key(from + every * i, key);
      At(from + every * i + every / 2, [&where] { where.push_back({mouseDriver.x, mouseDriver.y}); });
    }
  }
};

TEST_F(KeyboardPlayTest, TabGoesThroughTheDotsInTheirPlacesThenThePanelsControlsAndRound) {
  Key(TitleKey, "x");
  std::vector<Seed> where;
  const std::vector<Seed> panel = PanelTargets();
  const int dots = int(DotList(1).size() / 2), all = dots + int(panel.size());
  Press(Playing, all + 1, "tab", where);
  Run(Playing + 0.1 * (all + 2));
  ASSERT_EQ(int(where.size()), all + 1);
  std::set<std::pair<int, int>> centres;
  for (int k = 1; k <= dots; ++k) centres.insert({DotList(1)[2 * k - 2] + 4, DotList(1)[2 * k - 1] + 4});
  for (int i = 0; i < dots; ++i) {
    EXPECT_EQ(centres.erase({where[i].x, where[i].y}), 1u) << "target " << i << " is no dot, or a dot twice";
    if (i == 0) continue;
    // Row by row, rows 20 pixels high from the picture's top, and left to right in a row.
    const int row = (where[i].y - AreaTop) / 20, rowBefore = (where[i - 1].y - AreaTop) / 20;
    EXPECT_TRUE(row > rowBefore || (row == rowBefore && where[i].x > where[i - 1].x)) << "target " << i;
  }
  for (size_t i = 0; i < panel.size(); ++i) {
    EXPECT_EQ(where[dots + i].x, panel[i].x) << "control " << i;
    EXPECT_EQ(where[dots + i].y, panel[i].y) << "control " << i;
  }
  EXPECT_EQ(where[all].x, where[0].x) << "round to the first";
}

TEST_F(KeyboardPlayTest, ShiftTabGoesBackAndSpaceOrEnterClicksWhereThePointerIs) {
  Key(TitleKey, "x");
  At(Playing, [] { keyPressed(ShiftTab); });  // from no target: the last, Exit
  At(Playing + 0.1, [] { keyPressed(ShiftTab); });
  At(Playing + 0.2, [] { keyPressed(ShiftTab); });  // 123
  std::vector<Seed> where;
  At(Playing + 0.3, [&where] { where.push_back({mouseDriver.x, mouseDriver.y}); });
  At(Playing + 0.4, [] { keyPressed(ShiftTab); });  // ABC
  Key(Playing + 0.5, "enter");
  Run(Playing + 1);
  ASSERT_EQ(where.size(), 1u);
  EXPECT_EQ(where[0].x, Middle(NumbersZone).x);
  EXPECT_EQ(State.NumberLabels, 0) << "Enter clicked ABC";
  EXPECT_EQ(State.KeyText, "") << "no key reached the main loop";
}

TEST_F(KeyboardPlayTest, OnAFinishedPictureTheTargetsAreItsRegionsAndSpaceFillsThem) {
  Key(TitleKey, "x");
  const int dots = int(DotList(1).size() / 2);
  const double done = Playing + 2.5 * dots;
  ClickDots(Playing, 'A', 1, dots);
  Click(done, CrayonPoint(0, 2));                  // crayon 4, red
  At(done + 0.2, [] { pointerMoved(300, 340); });  // on no target: the first Tab goes to the first
  std::vector<Seed> where;
  std::vector<int> before;
  for (int i = 0; i < 12; ++i) {
    Key(done + 0.5 + 0.3 * i, "tab");
    At(done + 0.6 + 0.3 * i, [&] {
      where.push_back({mouseDriver.x, mouseDriver.y});
      before.push_back(pixel(mouseDriver.x, mouseDriver.y));
    });
    Key(done + 0.7 + 0.3 * i, "space");
  }
  Run(done + 5);
  ASSERT_EQ(where.size(), 12u);
  for (size_t i = 0; i < where.size(); ++i) {
    EXPECT_TRUE(InZone(PictureArea, where[i].x, where[i].y)) << "target " << i << " is not in the picture";
    EXPECT_NE(before[i], 0) << "target " << i << " is on an outline";
    EXPECT_EQ(pixel(where[i].x, where[i].y), 4) << "target " << i << "'s region was not filled";
  }
}

// The printer menu and the printer's box ignore the mouse, but the click of Space goes back as a
// key does (the test machine's printer refuses the page).
TEST_F(KeyboardPlayTest, SpaceGoesBackFromThePrinterMenuAndThePrintersBox) {
  Key(TitleKey, "x");
  for (int i = 0; i < 21; ++i) Key(Playing + 0.05 * i, "tab");  // the print control
  std::vector<uint8_t> before;
  At(Playing + 1.2, [&before] { before = areaPixels(); });
  bool menu = false, box = false, back = false;
  auto covered = [&before](bool& seen) { return [&seen, &before] { seen = areaPixels() != before; }; };
  Key(Playing + 1.3, "space");
  At(Playing + 1.5, covered(menu));
  Key(Playing + 1.6, "space");
  At(Playing + 1.8, [&] { back = areaPixels() == before; });
  Key(Playing + 2.0, "space");
  Key(Playing + 2.2, "1");  // the LaserJet: the printer refuses, its box says so
  At(Playing + 2.6, covered(box));
  Key(Playing + 2.8, "enter");
  Run(Playing + 3.5);
  EXPECT_TRUE(menu);
  EXPECT_TRUE(back) << "the menu stayed";
  EXPECT_TRUE(box);
  EXPECT_TRUE(areaPixels() == before) << "the printer's box stayed";
}

class ScanTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    Options scan;
    scan.scan = 1;
    setOptions(scan);
    Key(TitleKey, "x");
  }
  // From `from` to `until`, looks at the pointer every 0.05 s: each place it steps to, in turn
  // (the first step came as the puzzle did), and a press of the switch (the middle button: every
  // button is the switch) once it has been 0.2 s on a place `pressAt` chooses.
  void Follow(double from, double until, std::function<bool(const Seed&)> pressAt = nullptr) {
    for (double t = from; t < until; t += 0.05)
      At(t, [this, pressAt] {
        const Seed at{mouseDriver.x, mouseDriver.y};
        if (path.empty() || !(path.back() == at)) {
          path.push_back(at);
          since = headless.now();
        } else if (headless.now() - since >= 0.2 && (presses.empty() || presses.back() != path.size()) && pressAt &&
                   pressAt(at)) {
          presses.push_back(path.size());  // the targets stepped to before the press
          buttonPressed(2);
          buttonReleased(2);
        }
      });
  }
  static Seed Dot(int k) { return {DotList(1)[2 * k - 2] + 4, DotList(1)[2 * k - 1] + 4}; }
  static double Apart(const Seed& a, const Seed& b) { return std::hypot(a.x - b.x, (a.y - b.y) * 256.0 / 187.0); }
  // Where the path goes from step `first` on, `count` steps.
  std::vector<Seed> Steps(size_t first, size_t count) const {
    return {path.begin() + long(first), path.begin() + long(std::min(path.size(), first + count))};
  }

  std::vector<Seed> path;
  std::vector<size_t> presses;
  double since = 0;
};

// Before the first dot the ring goes through the dots nearest the picture's middle first; after a
// hit, from the dot just joined through the dots not yet joined, nearest first; after them the
// panel as one target, then round again.
TEST_F(ScanTest, FromTheDotJustJoinedThroughTheNearestNotYetJoinedThenThePanel) {
  Follow(Playing, Playing + 50, [](const Seed& at) { return at == Dot(1); });
  Run(Playing + 50);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(State.DotsReached, 1);
  const std::vector<Seed> before = Steps(0, presses[0]), after = Steps(presses[0], 21);
  ASSERT_EQ(after.size(), 21u);
  for (size_t i = 1; i < before.size(); ++i)
    EXPECT_LE(Apart(before[i - 1], Middle(PictureArea)), Apart(before[i], Middle(PictureArea))) << "step " << i;
  EXPECT_LE(before.size(), 3u) << "dot 1 of A is near the middle";
  std::set<std::pair<int, int>> toJoin;
  for (int k = 2; k <= 20; ++k) toJoin.insert({Dot(k).x, Dot(k).y});
  for (size_t i = 0; i < 19; ++i) {
    EXPECT_EQ(toJoin.erase({after[i].x, after[i].y}), 1u) << "step " << i << " is no dot to join, or one twice";
    if (i > 0) {
      EXPECT_LE(Apart(after[i - 1], Dot(1)), Apart(after[i], Dot(1))) << "step " << i;
    }
  }
  EXPECT_TRUE(after[19] == ColourIndicator) << "the panel, as one target";
  EXPECT_TRUE(after[20] == after[0]) << "round again";
}

// A press that hits nothing goes on from the target chosen: the scan never starts over.
TEST_F(ScanTest, AfterAMissTheRingGoesOnFromTheTargetChosen) {
  Follow(Playing, Playing + 8, [this](const Seed&) { return path.size() == 1; });  // on the first target
  Run(Playing + 8);
  ASSERT_EQ(presses.size(), 1u);
  ASSERT_GE(path.size(), 6u);
  EXPECT_EQ(State.DotsReached, 0);
  const std::vector<Seed> order = Steps(0, 5);
  std::set<std::pair<int, int>> seen;
  for (const Seed& at : order) EXPECT_TRUE(seen.insert({at.x, at.y}).second) << "a target twice: it started over";
}

// A press on the panel opens its group: the ring goes through the controls in their order; a
// press on one of them clicks it and closes the group, and the ring is back at the dots.
TEST_F(ScanTest, APressOnThePanelOpensItsControlsAndAControlsPressClosesThem) {
  const std::vector<Seed> controls = PanelTargets();
  int pressed = 0;
  Follow(Playing, Playing + 40, [&](const Seed& at) {
    const bool press = pressed == 0 ? at == ColourIndicator : at == CrayonPoint(0, 2);
    pressed += press;
    return press;
  });
  bool boxRing = false;
  for (double t = Playing; t < Playing + 40; t += 0.05)
    At(t, [&] { boxRing = boxRing || pixel(PanelBoard.left + 3, 200) == 13; });
  Run(Playing + 40);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_TRUE(boxRing) << "the ring around the panel";
  const std::vector<Seed> inside = Steps(presses[0], presses[1] - presses[0]);
  ASSERT_EQ(inside.size(), 6u) << "Print, Undo, Clear and the first three crayons";
  for (size_t i = 0; i < inside.size(); ++i) EXPECT_TRUE(inside[i] == controls[i]) << "control " << i;
  EXPECT_EQ(State.PaintColour, 4) << "the red crayon was clicked";
  ASSERT_GT(path.size(), presses[1]);
  EXPECT_TRUE(path[presses[1]] == path[0]) << "back at the first dot";
}

// While the printer menu waits the ring goes round its two printers' lines and its way back; the
// switch on the Epson's line prints on the Epson.
TEST_F(ScanTest, InThePrinterMenuTheRingGoesRoundItsLinesAndThePressChoosesAPrinter) {
  CapturePrinter printer;
  headless.usePrinter(printer);
  int stage = 0;  // the panel, Print, the Epson's line
  Follow(Playing, Playing + 40, [&](const Seed& at) {
    const Seed wanted[] = {ColourIndicator, Middle(PrintZone), {239, 160}};
    const bool press = stage < 3 && at == wanted[stage];
    stage += press;
    return press;
  });
  Run(Playing + 80);  // an Epson print's key reads take 28 s of virtual time
  ASSERT_EQ(presses.size(), 3u);
  const std::vector<Seed> menu = Steps(presses[1], presses[2] - presses[1]);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_TRUE(menu[0] == (Seed{239, 146})) << "the middle of the LaserJet's line first";
  EXPECT_TRUE(menu[1] == (Seed{239, 160}));
  const std::string bytes(printer.bytes.begin(), printer.bytes.end());
  EXPECT_EQ(bytes.substr(0, 4), "\x1b@\r\n") << "the Epson's stream";
  EXPECT_EQ(printer.jobs, 1);
}

}  // namespace
