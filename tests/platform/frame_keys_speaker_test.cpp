// The parts every window needs, worked out apart from any window library: the letterbox and its
// mapping back to screen pixels, the presented frame with its arrow, PC key presses, the square wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/display.h"
#include "platform/frame.h"
#include "platform/key_map.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace {

TEST(Letterbox, LargestCentredFourByThree) {
  struct Case {
    int width, height;
    Letterbox box;
  } cases[] = {
      {1920, 1080, {240, 0, 1440, 1080}},  // wide desktop: bars left and right
      {1280, 1024, {0, 32, 1280, 960}},    // 5:4 desktop: bars above and below
      {960, 720, {0, 0, 960, 720}},       {1366, 768, {171, 0, 1024, 768}}, {800, 1000, {0, 200, 800, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Letterbox box = fitLetterbox(c.width, c.height);
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
    EXPECT_EQ(box.width, c.box.width);
    EXPECT_EQ(box.height, c.box.height);
  }
}

TEST(Letterbox, WindowPositionsMapBackToTheScreenPixelsShownThere) {
  for (const Letterbox box : {fitLetterbox(1920, 1080), fitLetterbox(1280, 1024), fitLetterbox(700, 500)}) {
    SCOPED_TRACE(std::to_string(box.width) + "x" + std::to_string(box.height));
    // The window pixel at the centre of each screen pixel maps back to that pixel.
    for (int sx : {0, 1, 243, 247, 638, 639})
      for (int sy : {0, 1, 105, 109, 348, 349}) {
        const int wx = box.x + int((sx + 0.5) * box.width / ScreenWidth);
        const int wy = box.y + int((sy + 0.5) * box.height / ScreenHeight);
        int x = -1, y = -1;
        windowToScreen(box, wx, wy, x, y);
        EXPECT_EQ(x, sx) << "window " << wx;
        EXPECT_EQ(y, sy) << "window " << wy;
      }
    // The box's corners are the screen's corners; the bars beyond hold the nearest edge.
    int x = -1, y = -1;
    windowToScreen(box, box.x + box.width - 1, box.y + box.height - 1, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 349);
    windowToScreen(box, box.x - 5, box.y + box.height + 5, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 349);
    windowToScreen(box, box.x + box.width + 5, box.y - 5, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 0);
  }
}

// One white screen pixel on black, scaled into windows of several ratios: black bars, the same
// share of the window for every screen pixel, and whole window pixels of pure white inside it.
TEST(Letterbox, ScalingGivesEveryScreenPixelAnEvenSharpShare) {
  const std::pair<int, int> windows[] = {{1280, 960}, {1920, 1080}, {1280, 1024}, {800, 480}, {1366, 768}, {700, 525}};
  const std::pair<int, int> pixels[] = {{0, 0}, {639, 349}, {247, 109}, {320, 175}, {1, 348}};
  for (auto [width, height] : windows) {
    const Letterbox box = fitLetterbox(width, height);
    const double scaleX = double(box.width) / ScreenWidth, scaleY = double(box.height) / ScreenHeight;
    const int pitch = width + 3;  // rows wider than the window
    std::vector<uint32_t> window(size_t(pitch) * height, 0x12345678);
    for (auto [sx, sy] : pixels) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " pixel " + std::to_string(sx) + "," +
                   std::to_string(sy));
      std::vector<uint32_t> frame(size_t(ScreenWidth) * ScreenHeight, 0xFF000000u);
      frame[size_t(sy) * ScreenWidth + sx] = 0xFFFFFFFFu;
      scaleFrame(frame, width, height, window.data(), pitch);
      double covered = 0;
      int white = 0, outside = 0, minX = width, maxX = -1, minY = height, maxY = -1;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const uint32_t p = window[size_t(y) * pitch + x];
          ASSERT_EQ(p >> 24, 0xFFu) << x << "," << y;  // opaque everywhere, bars included
          if ((p & 0xFFFFFF) == 0) continue;
          ASSERT_EQ(p & 0xFF, (p >> 16) & 0xFF);  // grey: a mix of white and black only
          covered += (p & 0xFF) / 255.0;
          white += (p & 0xFFFFFF) == 0xFFFFFF;
          outside += x < box.x || x >= box.x + box.width || y < box.y || y >= box.y + box.height;
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
      }
      EXPECT_EQ(outside, 0);
      EXPECT_NEAR(covered, scaleX * scaleY, 0.02 * scaleX * scaleY + 0.05);
      // Sharp: the mixed edge is at most one window pixel each side, the inside pure white.
      EXPECT_LE(maxX - minX + 1, int(std::ceil(scaleX)) + 1);
      EXPECT_LE(maxY - minY + 1, int(std::ceil(scaleY)) + 1);
      if (scaleX >= 2 && scaleY >= 2) {
        EXPECT_GE(white, int(scaleX - 1) * int(scaleY - 1));
      }
      // The window pixel that maps back to this screen pixel shows it, at least in part.
      int backX = -1, backY = -1;
      windowToScreen(box, box.x + int((sx + 0.5) * scaleX), box.y + int((sy + 0.5) * scaleY), backX, backY);
      EXPECT_EQ(backX, sx);
      EXPECT_EQ(backY, sy);
      EXPECT_NE(window[size_t(box.y + int((sy + 0.5) * scaleY)) * pitch + box.x + int((sx + 0.5) * scaleX)] & 0xFF, 0u);
    }
    EXPECT_EQ(window[size_t(height - 1) * pitch + width], 0x12345678u);  // beyond the row: untouched
  }
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& page : d.pages) page.fill(0);
    d.paletteRegisters = StandardPalette;
  }
  uint32_t at(int x, int y) const { return frame[size_t(y) * ScreenWidth + x]; }
  Display d;
  std::vector<uint32_t> frame;
};

TEST_F(FrameTest, VisiblePageThroughTheCurrentPalette) {
  d.pages[0].fill(1);
  d.pages[1].fill(14);
  d.pages[1][5 * ScreenWidth + 7] = 4;
  d.visiblePage = 1;
  composeFrame(d, false, 0, 0, frame);
  EXPECT_EQ(at(0, 0), 0xFFFFFF55u);  // yellow
  EXPECT_EQ(at(7, 5), 0xFFAA0000u);  // red
  d.paletteRegisters[14] = 0x01;     // colour 14 now shows as blue
  composeFrame(d, false, 0, 0, frame);
  EXPECT_EQ(at(0, 0), 0xFF0000AAu);
}

TEST_F(FrameTest, ArrowOverTheFrameOnlyWhenShownAndNeverInThePage) {
  d.pages[0].fill(15);
  const auto before = d.pages[0];
  composeFrame(d, false, 100, 100, frame);
  for (int y = 100; y < 100 + ArrowHeight; ++y)
    for (int x = 100; x < 100 + ArrowWidth; ++x) ASSERT_EQ(at(x, y), 0xFFFFFFFFu);
  composeFrame(d, true, 100, 100, frame);
  EXPECT_EQ(at(100, 100), 0xFF000000u);  // the hot spot is the tip
  EXPECT_EQ(at(101, 105), 0xFFFFFFFFu);  // white body
  EXPECT_EQ(at(99, 100), 0xFFFFFFFFu);   // nothing left of or above the tip
  EXPECT_EQ(at(100, 99), 0xFFFFFFFFu);
  int black = 0;
  for (int y = 100; y < 100 + ArrowHeight; ++y)
    for (int x = 100; x < 100 + ArrowWidth; ++x) black += at(x, y) == 0xFF000000u;
  EXPECT_GT(black, 30);  // a whole edge, seen on white
  EXPECT_EQ(d.pages[0], before);
}

TEST_F(FrameTest, ArrowEdgeShowsOnBlackAndClipsAtTheScreenEdge) {
  composeFrame(d, true, 634, 340, frame);  // black page, arrow partly off screen
  EXPECT_EQ(at(635, 342), 0xFFFFFFFFu);    // body on black
  EXPECT_EQ(at(634, 340), 0xFF000000u);
  EXPECT_EQ(frame.size(), size_t(ScreenWidth) * ScreenHeight);
}

struct KeyCase {
  const char* name;
  uint16_t position;
  uint32_t layoutCharacter;  // 0: a key without a character
  uint16_t modifiers;
  PcKey want;
};

TEST(KeyMap, PcKeysFromDesktopKeys) {
  constexpr uint16_t Num = ModNumLock, Caps = ModCapsLock, Shift = ModShift;
  const KeyCase cases[] = {
      {"a", KeyA, 'a', 0, {0x1E, false, 0, 'a'}},
      {"Shift b", KeyB, 'b', Shift, {0x30, false, ShiftLeft | ShiftRight, 'B'}},
      {"Caps b", KeyB, 'b', Caps, {0x30, false, CapsLockOn, 'B'}},
      {"Caps Shift b", KeyB, 'b', Caps | Shift, {0x30, false, CapsLockOn | 3, 'b'}},
      {"Ctrl c", KeyC, 'c', ModCtrl, {0x2E, false, CtrlKey, 3}},
      {"Alt x", KeyX, 'x', ModAlt, {0x2D, false, AltKey, 0}},
      {"a where a PC has q", KeyQ, 'a', 0, {0x10, false, 0, 'a'}},
      {"z", KeyZ, 'z', 0, {0x2C, false, 0, 'z'}},
      {"Shift 1", Key1, '1', Shift, {0x02, false, 3, '!'}},
      {"0", Key0, '0', 0, {0x0B, false, 0, '0'}},
      {"Shift ;", KeySemicolon, ';', Shift, {0x27, false, 3, ':'}},
      {"Esc", KeyEscape, 27, 0, {0x01, false, 0, 27}},
      {"Enter", KeyReturn, 13, 0, {0x1C, false, 0, 13}},
      {"Backspace", KeyBackspace, 8, 0, {0x0E, false, 0, 8}},
      {"Tab", KeyTab, 9, 0, {0x0F, false, 0, 9}},
      {"Shift Tab", KeyTab, 9, Shift, {0x0F, false, 3, 0}},
      {"Space", KeySpace, ' ', Num, {0x39, false, NumLockOn, ' '}},
      {"F1", KeyF1, 0, 0, {0x3B, false, 0, 0}},
      {"F10", KeyF10, 0, 0, {0x44, false, 0, 0}},
      {"cursor left", KeyLeft, 0, 0, {0x4B, true, 0, 0}},
      {"cursor right, Num Lock", KeyRight, 0, Num, {0x4D, true, NumLockOn, 0}},
      {"cursor up", KeyUp, 0, 0, {0x48, true, 0, 0}},
      {"Home", KeyHome, 0, 0, {0x47, true, 0, 0}},
      {"PgDn", KeyPageDown, 0, 0, {0x51, true, 0, 0}},
      {"Insert", KeyInsert, 0, 0, {0x52, true, 0, 0}},
      {"Delete", KeyDelete, 127, 0, {0x53, true, 0, 0}},
      {"keypad 4, Num Lock", Keypad4, 0, Num, {0x4B, false, NumLockOn, '4'}},
      {"keypad 6, Num Lock", Keypad6, 0, Num, {0x4D, false, NumLockOn, '6'}},
      {"keypad 4 as an arrow", Keypad4, 0, 0, {0x4B, false, 0, 0}},
      {"keypad 8 as an arrow", Keypad8, 0, 0, {0x48, false, 0, 0}},
      {"Shift keypad 2, Num Lock", Keypad2, 0, Num | Shift, {0x50, false, NumLockOn | 3, 0}},
      {"keypad 0, Num Lock", Keypad0, 0, Num, {0x52, false, NumLockOn, '0'}},
      {"keypad Enter", KeypadEnter, 0, 0, {0x1C, true, 0, 13}},
      {"keypad /", KeypadDivide, 0, 0, {0x35, true, 0, '/'}},
      {"keypad *", KeypadMultiply, 0, 0, {0x37, false, 0, '*'}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto key = pcKeyFor(c.position, c.layoutCharacter, c.modifiers);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->scanCode, c.want.scanCode);
    EXPECT_EQ(key->extended, c.want.extended);
    EXPECT_EQ(key->shiftFlags, c.want.shiftFlags);
    EXPECT_EQ(key->character, c.want.character);
  }
}

TEST(KeyMap, ShiftAndLockKeysAloneAreNoPresses) {
  for (uint16_t position : {KeyLeftShift, KeyRightCtrl, KeyLeftAlt, KeyCapsLock, KeyNumLock, KeyLeftGui})
    EXPECT_FALSE(pcKeyFor(position, 0, 0).has_value()) << position;
}

TEST(KeyMap, TypedTextGivesTheCharacterOfKeysThatType) {
  EXPECT_TRUE(takesTypedText(Key2, '2', ModShift));
  EXPECT_TRUE(takesTypedText(KeyMinus, 0xDF, 0));  // a layout's own letter
  EXPECT_FALSE(takesTypedText(KeyC, 'c', ModCtrl));
  EXPECT_FALSE(takesTypedText(Keypad4, 0, ModNumLock));
  EXPECT_FALSE(takesTypedText(KeyF1, 0, 0));
  EXPECT_FALSE(takesTypedText(KeyEscape, 27, 0));
  EXPECT_FALSE(takesTypedText(KeyReturn, 13, 0));

  PcKey key{0x03, false, 3, '@'};  // Shift 2 on a US keyboard
  applyTypedText(key, "\"");       // the layout typed a double quote
  EXPECT_EQ(key.character, '"');
  applyTypedText(key, "\xc3\xa9");  // not one PC character: the key keeps its own
  EXPECT_EQ(key.character, '"');
  applyTypedText(key, "ab");
  EXPECT_EQ(key.character, '"');
}

// Sign changes of the wave in samples [from, to).
int edges(const std::vector<int16_t>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i] > 0) != (s[i - 1] > 0) && s[i] != 0 && s[i - 1] != 0;
  return n;
}

TEST(Speaker, ToneIsASquareWaveOfItsPitch) {
  std::vector<int16_t> samples;
  appendTone(samples, 440, 1.0);
  ASSERT_EQ(samples.size(), size_t(SpeakerRate));
  EXPECT_NEAR(edges(samples, 0, samples.size()), 2 * 440, 2);
  for (int16_t s : samples) ASSERT_TRUE(s == SpeakerLevel || s == -SpeakerLevel);
  samples.clear();
  appendTone(samples, 0, 0.5);  // a rest
  EXPECT_EQ(samples, std::vector<int16_t>(SpeakerRate / 2, 0));
}

TEST(Speaker, NotesSoundForTheirSoundLengthThenRestOutTheirWholeLength) {
  const std::vector<Note> tune = {{523, 0.1, 0.125}, {0, 0.0, 0.25}, {659, 0.2, 0.2}};
  std::vector<int16_t> samples;
  appendNotes(samples, tune);
  ASSERT_EQ(samples.size(), size_t(0.575 * SpeakerRate + 0.5));
  const auto at = [](double seconds) { return size_t(seconds * SpeakerRate + 0.5); };
  EXPECT_NEAR(edges(samples, 0, at(0.1)), 2 * 523 * 0.1, 2);
  for (size_t i = at(0.1); i < at(0.375); ++i) ASSERT_EQ(samples[i], 0) << i;
  EXPECT_NEAR(edges(samples, at(0.375), samples.size()), 2 * 659 * 0.2, 2);
  EXPECT_DOUBLE_EQ(tuneSeconds(tune), 0.575);
}

TEST(Speaker, ManyShortNotesKeepTheTunesLength) {
  // 1/64 notes at tempo 255 are 0.0147 s: rounding each one alone would drift by many samples.
  const std::vector<Note> tune(300, Note{880, 60.0 / 255 / 16 * 7 / 8, 60.0 / 255 / 16});
  std::vector<int16_t> samples;
  appendNotes(samples, tune);
  EXPECT_NEAR(double(samples.size()), tuneSeconds(tune) * SpeakerRate, 1.0);
}

}  // namespace
