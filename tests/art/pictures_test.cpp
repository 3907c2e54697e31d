// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures: sizes, letter outlines along the dots, the panel's indicator regions,
// a deterministic generator, another decoder reading every file as ours does, and the maskable
// icon's drawing inside the circle every mask keeps.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/formats/pcx.h"
#include "puzzle/dot_lists.h"
#include "state/panel_layout.h"
#include "tests/support/machine_fixture.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

PcxPicture Decode(const std::string& name) {
  const auto bytes = ReadFile(std::string(ZINNABY_PICTURES_DIR) + "/" + name);
  auto picture = decodePcx(bytes.data(), bytes.size(), 4096, 4096);
  if (!picture) ADD_FAILURE() << name << " does not decode";
  return picture.value_or(PcxPicture{});
}

std::vector<std::string> AllFiles() {
  std::vector<std::string> files = {"startup.pcx", "bix.pcc"};
  for (char c = 'A'; c <= 'Z'; ++c) files.push_back(std::string(1, c) + ".pcc");
  return files;
}

// The icons, as paths below the pictures folder.
std::vector<std::string> IconFiles() {
  std::vector<std::string> files;
  const std::filesystem::path folder = ZINNABY_PICTURES_DIR;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "icons"))
    if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder));
  return files;
}

}  // namespace

TEST(Pictures, SizesAreWhatTheProgramNeeds) {
  const PcxPicture title = Decode("startup.pcx");
  EXPECT_EQ(title.width, 640);
  EXPECT_EQ(title.height, 350);
  const PcxPicture mascot = Decode("bix.pcc");
  EXPECT_TRUE(mascot.width * mascot.height < 640 * 350 && mascot.width <= 640 && mascot.height <= 350);
  for (char c = 'A'; c <= 'Z'; ++c) {
    const PcxPicture letter = Decode(std::string(1, c) + ".pcc");
    EXPECT_GE(letter.width, 403) << c;
    EXPECT_GE(letter.height, 287) << c;
  }
}

// Every point of the path the child draws, dot to dot, has a black pixel within 2 pixels.
TEST(Pictures, LetterOutlinesFollowTheirDots) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    const PcxPicture p = Decode(std::string(1, c) + ".pcc");
    auto nearBlack = [&](double fx, double fy) {
      const int x = int(std::lround(fx)), y = int(std::lround(fy));
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int px = x + dx, py = y + dy;
          if (px >= 0 && py >= 0 && px < p.shownWidth && py < p.shownHeight &&
              p.pixels[size_t(py) * p.shownWidth + px] == 0)
            return true;
        }
      return false;
    };
    const auto& list = DotList(c - 'A' + 1);
    const int dots = int(list.size() / 2);
    for (int k = 1; k <= dots; ++k) {
      const double x = list[2 * k - 2] + 4 - 27, y = list[2 * k - 1] + 4 - 22;
      EXPECT_TRUE(nearBlack(x, y)) << c << " dot " << k;
      if (k == dots) break;
      const double nx = list[2 * k] + 4 - 27, ny = list[2 * k + 1] + 4 - 22;
      const int steps = int(std::max(std::abs(nx - x), std::abs(ny - y)));
      for (int s = 1; s < steps; ++s) {
        const double t = double(s) / steps;
        if (!nearBlack(x + t * (nx - x), y + t * (ny - y))) {
          ADD_FAILURE() << c << " segment " << k << "-" << k + 1 << " leaves the outline at step " << s;
          break;
        }
      }
    }
  }
}

class TitlePanelTest : public MachineTest {};

// Each indicator seed lies in a region outlined in black whose fill stays in its own control.
TEST_F(TitlePanelTest, IndicatorFillsStayInsideTheirControls) {
  showPicture(std::string(ZINNABY_PICTURES_DIR) + "/startup.pcx", 0);
  ASSERT_EQ(Kit.ShowStatus, KitOk);
  drawBox(Frame.left, Frame.top, Frame.right, Frame.bottom, 0);
  // The colour indicator lies between the undo and clear buttons and the first crayon band.
  const Zone indicator{UndoZone.left, UndoZone.bottom + 1, ClearZone.right, CrayonBands[0].top - 1};
  struct Case {
    const char* name;
    Seed seed;
    Zone within;
  } cases[] = {
      {"colour indicator", ColourIndicator, indicator},
      {"pencil tip", PencilTip, PencilZone},
      {"A of ABC", AbcSeeds[0], AbcZone},
      {"upper B of ABC", AbcSeeds[1], AbcZone},
      {"lower B of ABC", AbcSeeds[2], AbcZone},
      {"ABC", AbcSeeds[3], AbcZone},
      {"123", NumbersSeed, NumbersZone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(readPixel(c.seed.x, c.seed.y), 0);
    const auto before = display.pages[0];
    floodFill(c.seed.x, c.seed.y, 1, 0);  // colour 1 appears nowhere in the panel's indicators
    int changed = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x)
        if (display.pages[0][y * 640 + x] != before[y * 640 + x]) {
          ++changed;
          ASSERT_TRUE(InZone(c.within, x, y)) << x << "," << y;
        }
    EXPECT_GT(changed, 0);
    display.pages[0] = before;
  }
}

// The title's words lie in their boxes, and each box holds nothing else, with a pixel of its own
// colour all round inside it: the program writes another language's words over it.
TEST_F(TitlePanelTest, EachOfTheTitlesWordsLiesAloneInItsPlainBox) {
  showPicture(std::string(ZINNABY_PICTURES_DIR) + "/startup.pcx", 0);
  for (const TitleWords* words : AllTitleWords) {
    SCOPED_TRACE(words->english);
    const Zone& box = words->box;
    int inked = 0;
    for (int y = box.top; y <= box.bottom; ++y)
      for (int x = box.left; x <= box.right; ++x) {
        const int colour = readPixel(x, y);
        const bool edge = x == box.left || x == box.right || y == box.top || y == box.bottom;
        ASSERT_TRUE(colour == words->background ||
                    (!edge && (colour == words->colours[0] || colour == words->colours[1] || colour == words->shadow)))
            << colour << " at " << x << "," << y;
        inked += colour != words->background;
      }
    EXPECT_GT(inked, 20);
  }
}

TEST_F(TitlePanelTest, EachCrayonLiesAcrossItsBand) {
  showPicture(std::string(ZINNABY_PICTURES_DIR) + "/startup.pcx", 0);
  for (const CrayonColumn& column : CrayonColumns)
    for (int b = 0; b < 7; ++b) {
      const int colour = column.firstColour + b, left = column.zone.left, right = column.zone.right;
      const int y = (CrayonBands[b].top + CrayonBands[b].bottom) / 2;
      EXPECT_GT(countColour(colour, left, y, right, y), (right - left) / 2) << "crayon " << colour;
    }
}

TEST(Pictures, TheGeneratorIsDeterministic) {
  char folder[] = "/tmp/zinnaby-artXXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  ASSERT_EQ(std::system((std::string(ZINNABY_ART) + " " + folder).c_str()), 0);
  auto files = AllFiles(), icons = IconFiles();
  EXPECT_GE(icons.size(), 13u);  // nine theme sizes, the SVG, the browser's three
  files.insert(files.end(), icons.begin(), icons.end());
  for (const auto& name : files)
    EXPECT_EQ(ReadFile(std::string(folder) + "/" + name), ReadFile(std::string(ZINNABY_PICTURES_DIR) + "/" + name))
        << name;
  std::filesystem::remove_all(folder);
}

// A launcher may cut the maskable icon to a circle of 40 % of its size around the middle: what
// the icon shows, the star and the crayon's tip, lies inside it (the crayon's end may run out).
TEST(Pictures, TheMaskableIconShowsItsStarAndTipInsideTheCircleEveryMaskKeeps) {
  const std::string icon = std::string(ZINNABY_PICTURES_DIR) + "/icons/web/zinnaby-maskable.png";
  ASSERT_EQ(std::system(("/usr/bin/convert " + icon + " -depth 8 rgb:maskable.rgb").c_str()), 0);
  const auto rgb = ReadFile("maskable.rgb");
  const int size = 512;
  ASSERT_EQ(rgb.size(), size_t(size) * size * 3);
  auto near = [](const uint8_t* p, uint32_t colour) {
    return std::abs(p[0] - int(colour >> 16)) < 40 && std::abs(p[1] - int(colour >> 8 & 255)) < 40 &&
           std::abs(p[2] - int(colour & 255)) < 40;
  };
  const uint32_t star = registerToRgb(StandardPalette[14]), tip = registerToRgb(StandardPalette[4]);
  int starInside = 0, tipInside = 0, outside = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const uint8_t* p = &rgb[(size_t(y) * size + x) * 3];
      const bool shown = near(p, star) || near(p, tip);
      if (std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) > 0.4 * size)
        outside += shown;
      else
        starInside += near(p, star), tipInside += near(p, tip);
    }
  EXPECT_EQ(outside, 0) << "pixels of the star or the tip where a mask may cut";
  EXPECT_GT(starInside, size * size / 20);
  EXPECT_GT(tipInside, 500);
}

TEST(Pictures, ImageMagickDecodesEveryFileAsWeDo) {
  ASSERT_EQ(access("/usr/bin/convert", X_OK), 0)
      << "ImageMagick is not installed (scripts/install-deps.sh installs it)";
  for (const auto& name : AllFiles()) {
    SCOPED_TRACE(name);
    const PcxPicture ours = Decode(name);
    const std::string command =
        "/usr/bin/convert " + std::string(ZINNABY_PICTURES_DIR) + "/" + name + " -depth 8 rgb:peer.rgb";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto rgb = ReadFile("peer.rgb");
    ASSERT_EQ(rgb.size(), size_t(ours.width) * ours.height * 3);
    for (size_t i = 0; i < ours.pixels.size(); ++i) {
      const uint32_t expected = registerToRgb(StandardPalette[ours.pixels[i]]);
      const uint32_t got = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
      ASSERT_EQ(got, expected) << "pixel " << i;
    }
  }
}
