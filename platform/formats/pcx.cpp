// SPDX-License-Identifier: GPL-3.0-or-later
// PCX decoding and encoding. The decoder reads the run-length stream as one stream (a run may
// cross a line), checks every length against the data, and stops after the last line it keeps.
#include "platform/formats/pcx.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr size_t HeaderSize = 128;

int word(const uint8_t* p) { return p[0] | (p[1] << 8); }

struct RunReader {
  const uint8_t* at;
  const uint8_t* end;
  int repeat = 0;
  uint8_t value = 0;

  // Fills `out` with the next n decoded bytes; false when the data ends first.
  bool read(uint8_t* out, size_t n) {
    while (n > 0) {
      if (repeat == 0) {
        if (at == end) return false;
        const uint8_t b = *at++;
        if (b >= 0xC0) {
          if (at == end) return false;
          repeat = b - 0xC0;
          value = *at++;
          continue;
        }
        repeat = 1;
        value = b;
      }
      const size_t take = std::min<size_t>(n, repeat);
      std::memset(out, value, take);
      out += take;
      n -= take;
      repeat -= int(take);
    }
    return true;
  }
};

// Each byte of a plane as its eight pixels' bits, 0 or 1, one byte a pixel in the order they lie
// in memory: a plane's byte sets its bit of eight pixels at once.
constexpr std::array<uint64_t, 256> PlanePixels = [] {
  std::array<uint64_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    for (int x = 0; x < 8; ++x) {
      const int at = std::endian::native == std::endian::little ? x : 7 - x;
      table[b] |= uint64_t((b >> (7 - x)) & 1) << (8 * at);
    }
  return table;
}();

// Plane k of a line into its row's pixels.
void addPlane(const uint8_t* plane, int k, uint8_t* row, int width) {
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    uint64_t pixels;
    std::memcpy(&pixels, row + x, 8);
    pixels |= PlanePixels[plane[x >> 3]] << k;
    std::memcpy(row + x, &pixels, 8);
  }
  for (; x < width; ++x)
    if (plane[x >> 3] & (0x80 >> (x & 7))) row[x] |= uint8_t(1 << k);
}

void putRun(std::vector<uint8_t>& out, uint8_t value, int count) {
  if (count > 1 || value >= 0xC0) out.push_back(uint8_t(0xC0 + count));
  out.push_back(value);
}

}  // namespace

std::optional<PcxPicture> decodePcx(const uint8_t* data, size_t size, int maxWidth, int maxHeight, std::string* fault) {
  const auto refuse = [fault](const char* why) -> std::optional<PcxPicture> {
    if (fault != nullptr) *fault = why;
    return std::nullopt;
  };
  if (data == nullptr || size == 0) return refuse("is empty");
  if (size < HeaderSize) return refuse("is cut short");
  if (data[0] != 10 || data[2] != 1 || data[3] != 1 || data[65] != 4) return refuse("is not a 16-colour PCX picture");
  PcxPicture picture;
  picture.width = word(data + 8) - word(data + 4) + 1;
  picture.height = word(data + 10) - word(data + 6) + 1;
  const int bytesPerLine = word(data + 66);
  if (picture.width <= 0 || picture.height <= 0) return refuse("has no width or height");
  if (bytesPerLine < (picture.width + 7) / 8) return refuse("has lines shorter than its width");
  picture.shownWidth = std::min(picture.width, maxWidth);
  picture.shownHeight = std::min(picture.height, maxHeight);
  picture.pixels.assign(size_t(picture.shownWidth) * picture.shownHeight, 0);
  std::vector<uint8_t> plane(bytesPerLine);
  RunReader runs{data + HeaderSize, data + size};
  for (int y = 0; y < picture.shownHeight; ++y) {
    uint8_t* row = picture.pixels.data() + size_t(y) * picture.shownWidth;
    for (int k = 0; k < 4; ++k) {
      if (!runs.read(plane.data(), plane.size())) return refuse("is cut short");
      addPlane(plane.data(), k, row, picture.shownWidth);
    }
  }
  return picture;
}

std::vector<uint8_t> encodePcx(int width, int height, const uint8_t* pixels, const PcxPalette& palette) {
  const int bytesPerLine = ((width + 15) / 16) * 2;  // even, as readers expect
  std::vector<uint8_t> out(HeaderSize, 0);
  out[0] = 10;
  out[1] = 5;
  out[2] = 1;
  out[3] = 1;
  auto putWord = [&out](size_t at, int value) {
    out[at] = uint8_t(value);
    out[at + 1] = uint8_t(value >> 8);
  };
  putWord(8, width - 1);
  putWord(10, height - 1);
  putWord(12, 75);
  putWord(14, 75);
  std::copy(palette.begin(), palette.end(), out.begin() + 16);
  out[65] = 4;
  putWord(66, bytesPerLine);
  putWord(68, 1);
  std::vector<uint8_t> plane(bytesPerLine);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + size_t(y) * width;
    for (int k = 0; k < 4; ++k) {
      std::fill(plane.begin(), plane.end(), 0);
      for (int x = 0; x < width; ++x)
        if (row[x] & (1 << k)) plane[x >> 3] |= uint8_t(0x80 >> (x & 7));
      for (int i = 0; i < bytesPerLine;) {
        int run = 1;
        while (i + run < bytesPerLine && run < 63 && plane[i + run] == plane[i]) ++run;
        putRun(out, plane[i], run);
        i += run;
      }
    }
  }
  return out;
}
