// SPDX-License-Identifier: GPL-3.0-or-later
// Picture-file fixtures: a pattern that uses every colour number, and bytes written to a file.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace picture_files {

inline std::vector<uint8_t> pattern(int width, int height) {
  std::vector<uint8_t> pixels(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = uint8_t((x * 7 + y * 3 + x / 5) & 15);
  return pixels;
}

inline void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace picture_files
