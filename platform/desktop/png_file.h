// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files through libpng: screenshots and contact sheets in full colour, and the gallery's
// pictures as colour numbers with their palette (small files, written quickly).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Writes width x height 0xRRGGBB pixels, row by row; false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb);

// Writes width x height colour numbers 0-15 shown through the palette (0xRRGGBB) to an open
// file; false when it cannot be written. The file stays open.
bool writePalettePng(FILE* file, int width, int height, const std::vector<uint8_t>& pixels,
                     const std::array<uint32_t, 16>& palette);

}  // namespace platform
