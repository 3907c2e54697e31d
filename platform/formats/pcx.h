// SPDX-License-Identifier: GPL-3.0-or-later
// The picture file codec: 16-colour PCX, four one-bit planes, run-length encoded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using PcxPalette = std::array<uint8_t, 48>;  // 16 triples of red, green, blue

struct PcxPicture {
  int width = 0, height = 0;            // the size the header gives
  int shownWidth = 0, shownHeight = 0;  // the part that was decoded, clipped to the limits
  std::vector<uint8_t> pixels;          // shownWidth x shownHeight colour numbers, row by row
};

// Decodes the picture, keeping at most maxWidth x maxHeight pixels of its top-left corner.
// Nothing when the data is not a readable 16-colour PCX picture (also when it is cut short);
// then `fault`, if given, says what is wrong ("is cut short").
std::optional<PcxPicture> decodePcx(const uint8_t* data, size_t size, int maxWidth, int maxHeight,
                                    std::string* fault = nullptr);

// Encodes width x height colour numbers (row by row) as a PCX file with the given palette.
std::vector<uint8_t> encodePcx(int width, int height, const uint8_t* pixels, const PcxPalette& palette);
