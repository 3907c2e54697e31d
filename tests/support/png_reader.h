// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG file read back as 0xRRGGBB pixels, for tests of shots and gallery pictures.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

// Empty when the file cannot be read.
inline std::vector<uint32_t> ReadPng(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
  width = int(image.width);
  height = int(image.height);
  std::vector<uint32_t> rgb(size_t(width) * height);
  for (size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = uint32_t(bytes[3 * i]) << 16 | bytes[3 * i + 1] << 8 | bytes[3 * i + 2];
  return rgb;
}
