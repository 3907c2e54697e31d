// SPDX-License-Identifier: GPL-3.0-or-later
// The picture file codec: what it encodes it decodes, large pictures clipped, damaged data
// refused without reading past its end, and another decoder reading our files as we do.
#include "platform/formats/pcx.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>

#include "tests/support/picture_files.h"

using picture_files::pattern;
using picture_files::writeFile;

namespace {

// Sixteen colours that differ in every channel.
const PcxPalette Palette = [] {
  PcxPalette palette{};
  for (int i = 0; i < 48; ++i) palette[i] = uint8_t(i * 5 + (i % 3) * 40);
  return palette;
}();

}  // namespace

TEST(PcxCodec, EncodeThenDecodeGivesThePixelsBack) {
  for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {17, 5}, {403, 287}, {640, 350}}) {
    const auto pixels = pattern(w, h);
    const auto file = encodePcx(w, h, pixels.data(), Palette);
    const auto decoded = decodePcx(file.data(), file.size(), 640, 350);
    ASSERT_TRUE(decoded) << w << "x" << h;
    EXPECT_EQ(decoded->width, w);
    EXPECT_EQ(decoded->pixels, pixels) << w << "x" << h;
  }
}

TEST(PcxCodec, LargePicturesAreClippedToTheLimits) {
  const auto pixels = pattern(700, 400);
  const auto file = encodePcx(700, 400, pixels.data(), Palette);
  const auto decoded = decodePcx(file.data(), file.size(), 640, 350);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->shownWidth, 640);
  EXPECT_EQ(decoded->shownHeight, 350);
  EXPECT_EQ(decoded->pixels[349 * 640 + 639], pixels[349 * 700 + 639]);
}

TEST(PcxCodec, DamagedDataIsRefusedWithoutReadingPastTheEnd) {
  const auto pixels = pattern(40, 20);
  const auto good = encodePcx(40, 20, pixels.data(), Palette);
  const std::string shortData = "is cut short", notPcx = "is not a 16-colour PCX picture",
                    noSize = "has no width or height", shortLines = "has lines shorter than its width";
  struct Case {
    const char* name;
    void (*damage)(std::vector<uint8_t>&);
    std::string fault;
  } cases[] = {
      {"empty", [](std::vector<uint8_t>& f) { f.clear(); }, "is empty"},
      {"half a header", [](std::vector<uint8_t>& f) { f.resize(64); }, shortData},
      {"header only", [](std::vector<uint8_t>& f) { f.resize(128); }, shortData},
      {"truncated data", [](std::vector<uint8_t>& f) { f.resize(f.size() - 3); }, shortData},
      {"run at the very end", [](std::vector<uint8_t>& f) { f.resize(f.size() - 1), f.back() = 0xC5; }, shortData},
      {"wrong first byte", [](std::vector<uint8_t>& f) { f[0] = 11; }, notPcx},
      {"not run-length encoded", [](std::vector<uint8_t>& f) { f[2] = 0; }, notPcx},
      {"eight planes", [](std::vector<uint8_t>& f) { f[65] = 8; }, notPcx},
      {"inverted size", [](std::vector<uint8_t>& f) { f[8] = 0, f[9] = 0, f[4] = 10; }, noSize},
      {"bytes per line 0", [](std::vector<uint8_t>& f) { f[66] = 0, f[67] = 0; }, shortLines},
      {"bytes per line too small", [](std::vector<uint8_t>& f) { f[66] = 4, f[67] = 0; }, shortLines},
      {"huge size, little data",
       [](std::vector<uint8_t>& f) { f[8] = f[9] = f[10] = f[11] = 0xFF, f[66] = f[67] = 0xFF; }, shortData},
  };
  for (const Case& c : cases) {
    auto file = good;
    c.damage(file);
    std::string fault;
    EXPECT_FALSE(decodePcx(file.data(), file.size(), 640, 350, &fault)) << c.name;
    EXPECT_EQ(fault, c.fault) << c.name;
  }
}

TEST(PcxCodec, RunsMayCrossLines) {
  // 16 x 2 pixels, bytes per line 2: one run of 0xFF covers all 16 plane bytes of both lines.
  std::vector<uint8_t> file(128, 0);
  file[0] = 10, file[2] = 1, file[3] = 1, file[8] = 15, file[10] = 1, file[65] = 4, file[66] = 2;
  file.push_back(0xC0 + 16);
  file.push_back(0xFF);
  const auto decoded = decodePcx(file.data(), file.size(), 640, 350);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, std::vector<uint8_t>(32, 15));
}

// Another decoder reads what our encoder writes: ImageMagick, pixel for pixel.
TEST(PcxCodec, ImageMagickReadsOurFilesAsWeDo) {
  const char* convert = "/usr/bin/convert";
  ASSERT_EQ(access(convert, X_OK), 0) << "ImageMagick is not installed (scripts/install-deps.sh installs it)";
  const int w = 37, h = 11;
  const auto pixels = pattern(w, h);
  writeFile("peer.pcx", encodePcx(w, h, pixels.data(), Palette));
  ASSERT_EQ(std::system("/usr/bin/convert peer.pcx -depth 8 rgb:peer.rgb"), 0);
  std::ifstream in("peer.rgb", std::ios::binary);
  std::vector<uint8_t> rgb((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(rgb.size(), size_t(w) * h * 3);
  for (int i = 0; i < w * h; ++i) {
    const uint32_t expected =
        (Palette[3 * pixels[i]] << 16) | (Palette[3 * pixels[i] + 1] << 8) | Palette[3 * pixels[i] + 2];
    const uint32_t got = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    ASSERT_EQ(got, expected) << "pixel " << i;
  }
}
