// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play and scanning in the whole program: the targets in their order (the dots in their
// places on the screen, or a finished picture's regions, then the panel's controls), Tab and
// Shift+Tab, Space and Enter as clicks, the switch and the scan that starts again after it.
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
  }
};

TEST_F(ScanTest, AfterTheSwitchTheScanStartsAgainFromTheFirstTarget) {
  Key(TitleKey, "x");
  std::vector<Seed> where;
  for (double t : {TitleKey + 0.5, TitleKey + 1.5, TitleKey + 2.5, TitleKey + 4.3, TitleKey + 5.3})
    At(t, [&where] { where.push_back({mouseDriver.x, mouseDriver.y}); });
  At(TitleKey + 2.7, [] {  // the right button, where the pointer is: a miss on the third target
    buttonPressed(1);
    buttonReleased(1);
  });
  Run(TitleKey + 5.5);
  ASSERT_EQ(where.size(), 5u);
  EXPECT_NE(where[1].x, where[0].x);
  EXPECT_NE(where[2].x, where[1].x);
  EXPECT_EQ(where[3].x, where[0].x) << "the step after the switch is the first target";
  EXPECT_EQ(where[3].y, where[0].y);
  EXPECT_EQ(where[4].x, where[1].x);
  EXPECT_EQ(State.DotsReached, 0);
}

}  // namespace
