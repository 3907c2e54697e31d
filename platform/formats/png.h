// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures read into red, green and blue bytes: every colour type and bit depth, interlaced
// or not, transparency laid over white paper. A teacher's picture comes as PNG from any program
// or from the browser's maker; nothing here needs libpng, so the browser build reads it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width x height triples, row by row

  const uint8_t* at(int x, int y) const { return rgb.data() + 3 * (size_t(y) * width + x); }
};

// The largest picture read: a side of at most MostPngSide pixels and at most MostPngPixels in all.
constexpr int MostPngSide = 8000;
constexpr size_t MostPngPixels = size_t(25) << 20;

// The picture in the bytes, or nothing with `fault` saying what is wrong.
std::optional<RgbPicture> decodePng(const uint8_t* data, size_t size, std::string* fault = nullptr);
