// The generated pictures: sizes, letter outlines along the dots, the panel's indicator regions,
// a deterministic generator, and another decoder reading every file as ours does.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/pcx.h"
#include "puzzle/dot_lists.h"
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
  drawBox(27, 22, 430, 308, 0);
  struct Case {
    const char* name;
    int x, y, left, top, right, bottom;
  } cases[] = {
      {"colour indicator", 538, 137, 488, 133, 596, 141},
      {"pencil tip", 567, 262, 560, 261, 571, 267},
      {"A of ABC", 196, 326, 183, 320, 244, 334},
      {"upper B of ABC", 209, 324, 183, 320, 244, 334},
      {"lower B of ABC", 208, 329, 183, 320, 244, 334},
      {"ABC", 183, 320, 183, 320, 244, 334},
      {"123", 247, 320, 247, 320, 308, 334},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(readPixel(c.x, c.y), 0);
    const auto before = display.pages[0];
    floodFill(c.x, c.y, 1, 0);  // colour 1 appears nowhere in the panel's indicators
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x)
        if (display.pages[0][y * 640 + x] != before[y * 640 + x])
          ASSERT_TRUE(x >= c.left && x <= c.right && y >= c.top && y <= c.bottom) << x << "," << y;
    display.pages[0] = before;
  }
}

TEST_F(TitlePanelTest, EachCrayonLiesAcrossItsBand) {
  showPicture(std::string(ZINNABY_PICTURES_DIR) + "/startup.pcx", 0);
  const int bandTops[7] = {142, 160, 177, 195, 213, 231, 249}, bandBottoms[7] = {148, 166, 184, 202, 220, 238, 256};
  for (int column = 0; column < 2; ++column)
    for (int b = 0; b < 7; ++b) {
      const int colour = (column ? 9 : 2) + b, left = column ? 548 : 488, right = column ? 596 : 535;
      const int y = (bandTops[b] + bandBottoms[b]) / 2;
      EXPECT_GT(countColour(colour, left, y, right, y), (right - left) / 2) << "crayon " << colour;
    }
}

TEST(Pictures, TheGeneratorIsDeterministic) {
  char folder[] = "/tmp/zinnaby-artXXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  ASSERT_EQ(std::system((std::string(ZINNABY_ART) + " " + folder).c_str()), 0);
  for (const auto& name : AllFiles())
    EXPECT_EQ(ReadFile(std::string(folder) + "/" + name), ReadFile(std::string(ZINNABY_PICTURES_DIR) + "/" + name))
        << name;
  std::filesystem::remove_all(folder);
}

TEST(Pictures, ImageMagickDecodesEveryFileAsWeDo) {
  if (access("/usr/bin/convert", X_OK) != 0) GTEST_SKIP() << "ImageMagick is not installed";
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
