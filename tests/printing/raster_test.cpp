// SPDX-License-Identifier: GPL-3.0-or-later
// The two raster streams byte for byte on prepared screens, Esc during a print, and both streams
// decoded back into dots the way a printer would lay them out, checked against the screen.
#include <cctype>
#include <optional>
#include <vector>

#include "tests/support/print_fixture.h"

using namespace print_test;

namespace {

constexpr size_t LaserJetLength = 158 + 24 + 640 * 50 + 8;  // header, positioning, rows, end
constexpr size_t EpsonLength = 21 + 80 * 367 + 3;           // reset and margin, lines, spacing back

void PaintWhiteScreen() { fillBox(0, 0, 639, 349, 15); }

// Dots of a printout mapped back onto the screen: dots[y][x] is the dot that screen pixel prints as.
using Dots = std::vector<std::vector<bool>>;

// A small PCL reader: parameterised ESC commands (ESC * group, values, lower-case letters chaining)
// and raster rows; returns the dots, or nothing with the reason in `error`.
std::optional<Dots> DecodeLaserJet(const std::string& s, std::string& error) {
  auto fail = [&error](const std::string& why) {
    error = why;
    return std::optional<Dots>();
  };
  size_t i = 0;
  while (i < s.size() && s[i] != '\x1b') ++i;  // the page header is plain text
  int cursorX = -1, cursorY = -1, resolution = 0;
  bool rasterOn = false, ended = false, reset = false;
  std::vector<std::string> rows;
  while (i < s.size()) {
    const char c = s[i++];
    if (c == '\r' || c == '\n') continue;
    if (c != '\x1b' || i >= s.size()) return fail("stray byte at " + std::to_string(i - 1));
    if (s[i] == 'E') {
      ++i;
      reset = true;
      continue;
    }
    if (s[i++] != '*' || i >= s.size()) return fail("unknown command");
    const char group = s[i++];
    for (;;) {
      int value = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) value = value * 10 + (s[i++] - '0');
      if (i >= s.size()) return fail("command cut short");
      const char letter = s[i++];
      const char name = char(std::toupper(static_cast<unsigned char>(letter)));
      if (group == 'p' && name == 'X') cursorX = value;
      if (group == 'p' && name == 'Y') cursorY = value;
      if (group == 't' && name == 'R') resolution = value;
      if (group == 'r' && name == 'A') rasterOn = value == 1;
      if (group == 'r' && name == 'B') {
        rasterOn = false;
        ended = true;
      }
      if (group == 'b' && name == 'W') {
        if (!rasterOn || i + value > s.size()) return fail("row outside the raster");
        rows.push_back(s.substr(i, value));
        i += value;
      }
      if (std::isupper(static_cast<unsigned char>(letter))) break;
    }
  }
  if (cursorX != 640 || cursorY != 300 || resolution != 75 || !ended || !reset)
    return fail("page set-up or end missing");
  if (rows.size() != 640) return fail(std::to_string(rows.size()) + " rows");
  Dots dots(ScreenHeight, std::vector<bool>(ScreenWidth));
  for (int r = 0; r < 640; ++r) {
    if (rows[r].size() != 44) return fail("row " + std::to_string(r) + " is not 44 bytes");
    for (int j = 0; j < 352; ++j) {
      const bool dot = static_cast<uint8_t>(rows[r][j / 8]) & (0x80 >> (j % 8));
      if (j >= 350 && dot) return fail("a dot beyond the screen");
      if (j < 350) dots[349 - j][r] = dot;  // printer row r is screen column r, bottom row first
    }
  }
  return dots;
}

// A small 8-pin printer: CR, LF at the current spacing, blanks of one character (6 dots at 60 dpi),
// ESC @, ESC A n and ESC K graphics. Each band must lie 8/72 inch under the one before.
std::optional<Dots> DecodeEpson(const std::string& s, std::string& error) {
  auto fail = [&error](const std::string& why) {
    error = why;
    return std::optional<Dots>();
  };
  int spacing = 12, down = 0, across = 0, bands = 0, firstBand = -1, bandLeft = -1;
  bool spacingRestored = false;
  Dots dots(ScreenHeight, std::vector<bool>(ScreenWidth));
  for (size_t i = 0; i < s.size();) {
    const char c = s[i++];
    if (c == '\r') {
      across = 0;
    } else if (c == '\n') {
      down += spacing;
    } else if (c == ' ') {
      across += 6;
    } else if (c == '\x1b' && i < s.size() && s[i] == '@') {
      ++i;
      spacing = 12;
    } else if (c == '\x1b' && i + 1 < s.size() && s[i] == 'A') {
      spacing = s[i + 1];
      spacingRestored = bands == 80 && spacing == 12;
      i += 2;
    } else if (c == '\x1b' && i + 2 < s.size() && s[i] == 'K') {
      const size_t count = uint8_t(s[i + 1]) + 256 * uint8_t(s[i + 2]);
      i += 3;
      if (count != 350 || i + count > s.size()) return fail("graphics of " + std::to_string(count));
      if (firstBand < 0) {
        firstBand = down;
        bandLeft = across;
      }
      if (down != firstBand + 8 * bands || across != bandLeft || spacing != 8)
        return fail("band " + std::to_string(bands) + " misplaced");
      if (bands == 80) return fail("more than 80 bands");
      for (size_t column = 0; column < count; ++column)
        for (int pin = 0; pin < 8; ++pin) dots[349 - column][8 * bands + pin] = uint8_t(s[i + column]) & (0x80 >> pin);
      i += count;
      ++bands;
    } else {
      return fail("stray byte at " + std::to_string(i - 1));
    }
  }
  // Reset, then seven line feeds at 12/72 inch and one at 8/72: the top margin. 11 blanks at the left.
  if (firstBand != 7 * 12 + 8 || bandLeft != 66) return fail("margins");
  if (bands != 80 || !spacingRestored) return fail("print not finished");
  return dots;
}

// Screen pixels whose dot differs from what the stream's rule says (black dots, or non-black dots).
int Mismatches(const Dots& dots, bool dotIsBlack) {
  int wrong = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      wrong += dots[y][x] != ((display.pages[0][y * ScreenWidth + x] == 0) == dotIsBlack);
  return wrong;
}

}  // namespace

TEST_F(PrintTest, AllWhiteScreenGivesWholeStreamsByteForByte) {
  PaintWhiteScreen();
  std::string laserJet = Header + LaserJetStart;
  for (int x = 0; x < 640; ++x) laserJet += LaserJetRow + std::string(44, '\0');
  laserJet += LaserJetEnd;
  std::string epson = EpsonStart;
  for (int x = 0; x < 640; x += 8) epson += EpsonLineStart + std::string(350, '\xff') + "\r\n";
  epson += EpsonEnd;

  EXPECT_EQ(printWith(OneKey), laserJet);
  EXPECT_EQ(printer.bytes.size(), LaserJetLength);
  EXPECT_EQ(printWith(TwoKey), epson);
  EXPECT_EQ(printer.bytes.size(), EpsonLength);
  EXPECT_EQ(printer.jobs, 2);
  // A finished print leaves the width at 255: no line end of the channel's own.
  printer.bytes.clear();
  printerWrite(std::string(300, 'x'));
  EXPECT_EQ(sent(), std::string(300, 'x'));
}

TEST_F(PrintTest, PixelsLandInTheirBitsInBothOrientations) {
  struct Case {
    const char* screen;
    void (*paint)();
    PcKey key;
    int line;
    std::string data;  // the first bytes of that line's data; the rest are blank
  };
  const Case cases[] = {
      {"column 0 black from y 342 to 349", [] { drawLine(0, 342, 0, 349, 0); }, OneKey, 0, "\xff"},
      {"column 0 black from y 342 to 349", [] { drawLine(0, 342, 0, 349, 0); }, TwoKey, 0, std::string(8, '\x7f')},
      {"black pixel at (3,349)", [] { setPixel(3, 349, 0); }, TwoKey, 0, "\xef"},
      {"black pixel at (3,349)", [] { setPixel(3, 349, 0); }, OneKey, 3, "\x80"},
      {"black pixel at (639,0)", [] { setPixel(639, 0, 0); }, OneKey, 639, std::string(43, '\0') + "\x04"},
      {"black pixel at (639,0)", [] { setPixel(639, 0, 0); }, TwoKey, 79, std::string(349, '\xff') + "\xfe"},
  };
  for (const Case& c : cases) {
    PaintWhiteScreen();
    c.paint();
    const bool laserJet = c.key.character == '1';
    const std::string stream = printWith(c.key);
    const size_t length = laserJet ? 44 : 350;
    const char blank = laserJet ? '\0' : '\xff';
    for (int line = 0; line < (laserJet ? 640 : 80); ++line) {
      std::string expected(length, blank);
      if (line == c.line) expected.replace(0, c.data.size(), c.data);
      ASSERT_EQ(stream.substr(laserJet ? LaserJetData(line) : EpsonData(line), length), expected)
          << c.screen << (laserJet ? ", LaserJet row " : ", Epson line ") << line;
    }
    EXPECT_EQ(stream.size(), laserJet ? LaserJetLength : EpsonLength) << c.screen;
  }
}

TEST_F(PrintTest, EveryByteValueReachesThePrinterAsItIs) {
  // LaserJet row v starts with byte v.
  PaintWhiteScreen();
  for (int v = 0; v < 256; ++v)
    for (int b = 0; b < 8; ++b)
      if (v & (0x80 >> b)) setPixel(v, 349 - b, 0);
  const std::string laserJet = printWith(OneKey);
  // Epson line 0 holds byte v at y = 349 - v.
  PaintWhiteScreen();
  for (int v = 0; v < 256; ++v)
    for (int b = 0; b < 8; ++b)
      if (!(v & (0x80 >> b))) setPixel(b, 349 - v, 0);
  const std::string epson = printWith(TwoKey);
  ASSERT_EQ(laserJet.size(), LaserJetLength);
  ASSERT_EQ(epson.size(), EpsonLength);
  for (int v = 0; v < 256; ++v) {
    EXPECT_EQ(uint8_t(laserJet[LaserJetData(v)]), v);
    EXPECT_EQ(uint8_t(epson[EpsonData(0) + v]), v);
  }
  EXPECT_EQ(laserJet.substr(LaserJetData(0) - 6, 6), LaserJetRow);  // the fixed parts did not move
  EXPECT_EQ(epson.substr(EpsonData(1) - 17, 17), "\r\n" + EpsonLineStart);
}

TEST_F(PrintTest, EscBeforeTheFirstLaserJetRowSendsOnlyAFormFeed) {
  paintColouredPicture();
  State.SoundOff = 1;  // the beep sounds all the same
  const Display::Page before = screen();
  after(0.05, [] {
    keyPressed(OneKey);  // the menu takes this one, the first row check the Esc
    keyPressed(EscKey);
  });
  printFromPanel();
  EXPECT_EQ(sent(), Header + LaserJetStart + "\x0c");
  ASSERT_EQ(headless().sounds().size(), 1u);
  EXPECT_EQ(headless().sounds()[0].text, "beep 1000 1");
  EXPECT_EQ(printer.jobs, 1);  // the form feed still reaches the printer as a job
  EXPECT_TRUE(sameArea(screen(), before));
  // Width 80 again: a line end after the 80th printable byte.
  printer.bytes.clear();
  printerWrite(std::string(81, 'x'));
  EXPECT_EQ(sent(), std::string(80, 'x') + "\r\nx");
}

TEST_F(PrintTest, EscInAnEpsonLineStopsAfterTheBytesSoFar) {
  paintColouredPicture();
  const Display::Page before = screen();
  const std::string whole = printWith(TwoKey);
  printer.bytes.clear();
  pressAfter(0.05, TwoKey);
  pressAfter(0.55, EscKey);  // one data byte per millisecond: half way through the second line
  printFromPanel();
  const std::string aborted = sent();
  ASSERT_GT(aborted.size(), EpsonData(1));
  const size_t cut = aborted.size() - 1;
  EXPECT_LT(cut, EpsonData(1) + 350) << "the Esc was not seen inside the second line";
  EXPECT_EQ(aborted.substr(0, cut), whole.substr(0, cut));
  EXPECT_EQ(aborted.back(), '\x0c');
  EXPECT_TRUE(sameArea(screen(), before));
  ASSERT_EQ(headless().sounds().size(), 1u);
  EXPECT_EQ(headless().sounds()[0].text, "beep 1000 1");
  printerLine("");
  printer.bytes.clear();
  printerWrite(std::string(81, 'x'));
  EXPECT_EQ(sent(), std::string(80, 'x') + "\r\nx");
}

TEST_F(PrintTest, BothPrintoutsDecodeToTheScreenPixelForPixel) {
  paintColouredPicture();
  ASSERT_GT(countColour(0, 0, 0, 639, 349), 1000);
  ASSERT_LT(countColour(0, 0, 0, 639, 349), 640 * 350 - 1000);
  std::string error;
  const auto laserJet = DecodeLaserJet(printWith(OneKey), error);
  ASSERT_TRUE(laserJet) << error;
  EXPECT_EQ(Mismatches(*laserJet, true), 0);
  const auto epson = DecodeEpson(printWith(TwoKey), error);
  ASSERT_TRUE(epson) << error;
  EXPECT_EQ(Mismatches(*epson, false), 0);
}
