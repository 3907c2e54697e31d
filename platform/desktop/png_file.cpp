// SPDX-License-Identifier: GPL-3.0-or-later
// PNG output through libpng: one writer for both kinds of file, which differ only in their
// header and in how a row is packed.
#include "platform/desktop/png_file.h"

#include <png.h>

#include <functional>
#include <memory>

namespace platform {

namespace {

// Writes the rows that `packRow` fills in turn; `header` sets the image's kind.
bool writeRows(FILE* file, int height, size_t rowBytes, const std::function<void(png_structp, png_infop)>& header,
               const std::function<void(int, uint8_t*)>& packRow) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<uint8_t> row(rowBytes);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  header(png, info);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    packRow(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  const bool written = writeRows(
      file.get(), height, size_t(width) * 3,
      [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
      },
      [&](int y, uint8_t* row) {
        for (int x = 0; x < width; ++x) {
          const uint32_t c = rgb[size_t(y) * width + x];
          row[3 * x] = uint8_t(c >> 16);
          row[3 * x + 1] = uint8_t(c >> 8);
          row[3 * x + 2] = uint8_t(c);
        }
      });
  return std::fclose(file.release()) == 0 && written;
}

// Four bits a pixel: the sixteen colour numbers as they are, two to a byte.
bool writePalettePng(FILE* file, int width, int height, const std::vector<uint8_t>& pixels,
                     const std::array<uint32_t, 16>& palette) {
  return writeRows(
      file, height, size_t(width + 1) / 2,
      [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colours[16];
        for (int c = 0; c < 16; ++c)
          colours[c] = {uint8_t(palette[c] >> 16), uint8_t(palette[c] >> 8), uint8_t(palette[c])};
        png_set_PLTE(png, info, colours, 16);
      },
      [&](int y, uint8_t* row) {
        const uint8_t* in = pixels.data() + size_t(y) * width;
        for (int x = 0; x < width; x += 2)
          row[x / 2] = uint8_t((in[x] & 15) << 4 | (x + 1 < width ? in[x + 1] & 15 : 0));
      });
}

}  // namespace platform
