// SPDX-License-Identifier: GPL-3.0-or-later
// The options that help every child play, each run through the replay tool on the same script
// with it and without it: the option changes what it promises, and without it nothing changes.
// Also what the options change together: a click at the title, and kept clicks that never lag.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/dot_lists.h"
#include "tests/support/png_reader.h"
#include "tests/tools/replay_runner.h"

namespace {

// The title key at 10.05 s; the puzzle of A is up at once.
const std::string ToThePuzzle = "wait 10\nkey a\n";

std::string DotCentre(int k, int dx = 0) {
  const auto& a = DotList(1);
  return std::to_string(a[2 * k - 2] + 4 + dx) + " " + std::to_string(a[2 * k - 1] + 4);
}

std::string ClickDot(int k, int dx = 0) { return "click " + DotCentre(k, dx) + "\n"; }

// The state the script leaves at its end, run with `option` ("" for none).
std::string EndState(const std::string& script, const std::string& option) {
  const std::string tag = option.empty() ? "-without" : "-with", file = TestFileName() + tag + ".state";
  EXPECT_EQ(Replay(script + "state " + file + "\n", option, tag), 3) << Messages(tag);
  return Slurp(file);
}

std::string Reached(const std::string& script, const std::string& option) {
  return Field(EndState(script, option), "DotsReached");
}

struct Shot {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  uint32_t at(int x, int y) const { return rgb[size_t(y) * width + x]; }
  // Pixels of this colour within `reach` of (x, y) and beyond it, in the picture area.
  std::pair<int, int> colourAround(uint32_t colour, int x, int y, int reach) const {
    int near = 0, far = 0;
    for (int py = 23; py <= 307; ++py)
      for (int px = 28; px <= 429; ++px)
        if (at(px, py) == colour) (std::abs(px - x) <= reach && std::abs(py - y) <= reach ? near : far) += 1;
    return {near, far};
  }
};

Shot ReadShot(const std::string& file) {
  Shot shot;
  shot.rgb = ReadPng(file, shot.width, shot.height);
  EXPECT_EQ(shot.width, 640) << file;
  return shot;
}

constexpr uint32_t LightRed = 0xFF5555, LightMagenta = 0xFF55FF, Black = 0;

TEST(Options, KeepClicksJoinsThreeQuickClicks) {
  const std::string script =
      ToThePuzzle + "wait 0.5\n" + ClickDot(1) + "wait 0.2\n" + ClickDot(2) + "wait 0.2\n" + ClickDot(3) + "wait 8\n";
  EXPECT_EQ(Reached(script, "--keep-clicks"), "3");
  // Without, the clicks made during dot 1's tune are one click, tested where the pointer is then.
  EXPECT_EQ(Reached(script, ""), "1");
  EXPECT_EQ(Reached(script, "--young"), "3") << "the preset for the youngest keeps the clicks";
}

TEST(Options, BigTargetsHitTenPixelsBesideADot) {
  const std::string script = ToThePuzzle + "wait 0.5\n" + ClickDot(1, 10) + "wait 3\n";
  EXPECT_EQ(Reached(script, "--big-targets"), "1");
  EXPECT_EQ(Reached(script, ""), "0");
}

TEST(Options, KeyboardPlayTabsToDotOneAndSpaceClicksIt) {
  // In their places on the screen, row by row, dot 1 of A is the fourteenth target.
  std::string script = ToThePuzzle + "wait 0.5\n";
  for (int i = 0; i < 14; ++i) script += "key tab\n";
  script += "key space\nwait 3\n";
  const std::string with = EndState(script, "--keyboard-play");
  EXPECT_EQ(Field(with, "DotsReached"), "1");
  EXPECT_EQ(Field(with, "MouseX") + "," + Field(with, "MouseY"), "200,152");
  EXPECT_EQ(Reached(script, ""), "0");
}

// A step a second: the ring goes first to the dots nearest the picture's middle, so dot 1 of A
// is the second target, from 11.05 s on; after the press that joins it the ring goes on to the
// nearest dot not yet joined, dot 20, a step after the tune.
TEST(Options, ScanReachesDotOneAndOneSwitchPressClicksItThenGoesOnToTheNearest) {
  const std::string script =
      ToThePuzzle + "wait 1.4\nshot scan-ring.png\nwait 0.3\nkey space\nwait 3.4\nshot scan-next.png\nwait 1\n";
  EXPECT_EQ(Reached(script, "--scan 1"), "1");
  const auto [near, far] = ReadShot("scan-ring.png").colourAround(LightMagenta, 200, 152, 14);
  EXPECT_GT(near, 30) << "the scan's ring around dot 1";
  EXPECT_EQ(far, 0);
  const auto [nextNear, nextFar] = ReadShot("scan-next.png").colourAround(LightMagenta, 164, 138, 14);
  EXPECT_GT(nextNear, 30) << "then around dot 20, the nearest to dot 1";
  EXPECT_EQ(nextFar, 0);
  EXPECT_EQ(Reached(script, ""), "0");
}

// A click at the title leaves it with young, scan or keyboard-play (a switch is often a mouse
// button), and without them it does not: only a key does.
TEST(Options, AClickLeavesTheTitleWithYoungScanOrKeyboardPlay) {
  const std::string script = "wait 10.5\nclick 300 200\nwait 0.5\n";
  const auto firstDotX = [&script](const std::string& option) {
    std::istringstream table(Field(EndState(script, option), "DotTable"));
    int element0 = -1, x = -1;
    table >> element0 >> x;
    return x;  // 0 while the title waits: no puzzle's dots yet
  };
  for (const char* option : {"--young", "--scan 2", "--keyboard-play"}) EXPECT_EQ(firstDotX(option), 196) << option;
  EXPECT_EQ(firstDotX(""), 0);
}

// With keep-clicks each click cuts the tune before it short: twenty quick clicks on A's dots are
// all joined 4.5 s after the last, each tune starting as its click comes; a key pressed as the
// last tune plays is taken after it.
TEST(Options, KeptClicksNeverLagAndLoseNoKey) {
  std::string clicks = ToThePuzzle + "wait 0.5\n";
  for (int k = 1; k <= 20; ++k) clicks += ClickDot(k);  // 0.05 s apart, from 10.5 s to 11.45 s
  const std::string joined = EndState(clicks + "wait 4.5\nsounds kept.sounds\n", "--young");
  EXPECT_EQ(Field(joined, "DotsReached"), "20");
  EXPECT_EQ(Field(joined, "PuzzleFinished"), "1");
  std::istringstream sounds(Slurp("kept.sounds"));
  std::vector<double> tunes;
  for (std::string line; std::getline(sounds, line);)
    if (line.find(" tune ") != std::string::npos) tunes.push_back(std::stod(line));
  ASSERT_EQ(tunes.size(), 20u);
  for (size_t k = 0; k < tunes.size(); ++k)
    EXPECT_NEAR(tunes[k], 28800 + 10.5 + 0.05 * double(k), 0.005) << "the tune of dot " << k + 1 << " waited";
  const std::string keyed = EndState(clicks + "key b\nwait 4.5\n", "--young");
  EXPECT_EQ(Field(keyed, "CurrentLetter"), "66") << "the key pressed as the last tune played";
}

// The hint shows after its seconds, blinking; after a hit every shot is the one without the
// option until the next dot's seconds have passed.
TEST(Options, TheHintRingAtItsSecondsAndNeverAfterTheHit) {
  std::string script = ToThePuzzle + "wait 3.2\nshot on.png\nwait 0.5\nshot off.png\nwait 0.6\n" + ClickDot(1);
  for (int i = 0; i < 12; ++i) script += "shot after-" + std::to_string(i) + ".png\nwait 0.2\n";
  EXPECT_EQ(Replay(script, "--hint 3", "-with"), 3);
  std::vector<std::string> with;
  for (int i = 0; i < 12; ++i) with.push_back(Slurp("after-" + std::to_string(i) + ".png"));
  const Shot on = ReadShot("on.png"), off = ReadShot("off.png");
  EXPECT_EQ(Replay(script, "", "-without"), 3);
  const auto [near, far] = on.colourAround(LightRed, 200, 152, 12);
  EXPECT_GT(near, 30) << "the hint's ring around dot 1";
  EXPECT_EQ(far, 0);
  EXPECT_EQ(off.colourAround(LightRed, 200, 152, 12).first, 0) << "the ring blinks";
  for (int i = 0; i < 12; ++i)
    EXPECT_TRUE(with[i] == Slurp("after-" + std::to_string(i) + ".png")) << "shot " << i << " after the hit";
}

// A print made while the hint shows is the print made without the option, byte for byte.
TEST(Options, TheHintNeverReachesAPrint) {
  const std::string script = ToThePuzzle + "wait 3.2\nshot ring.png\nclick 546 105\nkey 1\nwait 5\n";
  const std::string printer = TestFileName() + ".bin";  // tests run side by side in one folder
  std::remove(printer.c_str());
  EXPECT_EQ(Replay(script, "--hint 3 --printer " + printer, "-with"), 3);
  EXPECT_GT(ReadShot("ring.png").colourAround(LightRed, 200, 152, 12).first, 30) << "the ring showed";
  const std::string withHint = Slurp(printer);
  std::remove(printer.c_str());
  EXPECT_EQ(Replay(script, "--printer " + printer, "-without"), 3);
  EXPECT_GT(withHint.size(), 1000u);
  EXPECT_TRUE(withHint == Slurp(printer));
}

TEST(Options, SmoothPencilDrawsAStrokeOfTwentyPixelStepsAsOneLine) {
  std::string script = ToThePuzzle + "wait 0.5\n";
  for (int k = 1; k <= 20; ++k) script += ClickDot(k) + "wait 2.5\n";
  script += "click 544 264\nclick 140 290\n";
  for (int x = 160; x <= 300; x += 20) script += "move " + std::to_string(x) + " 290\n";
  script += "click 300 290\nshot stroke.png\n";
  EXPECT_EQ(Replay(script, "--smooth-pencil", "-with"), 3);
  const Shot with = ReadShot("stroke.png");
  EXPECT_EQ(Replay(script, "", "-without"), 3);
  const Shot without = ReadShot("stroke.png");
  int joined = 0, apart = 0;
  for (int x = 139; x <= 300; ++x) {
    joined += with.at(x, 290) == Black && with.at(x, 289) == Black;
    apart += without.at(x, 290) == Black;
  }
  EXPECT_EQ(joined, 162) << "one line of two pixels' width from 139 to 300";
  EXPECT_EQ(apart, 2 * 9) << "two pixels at each of the nine places sampled";
}

}  // namespace
