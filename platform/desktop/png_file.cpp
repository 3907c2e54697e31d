// SPDX-License-Identifier: GPL-3.0-or-later
// PNG output through libpng: one writer for both kinds of file, which differ only in their
// header and in how a row is packed.
#include "platform/desktop/png_file.h"

#include <png.h>

#include <functional>
#include <memory>

#include "platform/shared_library.h"

namespace platform {

namespace {

// What writes a PNG file, from libpng16.so.16 when the first file is written.
// clang-format off
#define PNG_FUNCTIONS(F) \
  F(png_create_write_struct) F(png_create_info_struct) F(png_destroy_write_struct) F(png_set_longjmp_fn) \
  F(png_init_io) F(png_set_IHDR) F(png_set_PLTE) F(png_write_info) F(png_write_row) F(png_write_end)
// clang-format on
struct Png {
  static constexpr const char* File = "libpng16.so.16";
  PNG_FUNCTIONS(LIBRARY_FUNCTION)
  void findIn(SharedLibrary& library) { PNG_FUNCTIONS(FIND_FUNCTION) }
};

using Header = std::function<void(const Png&, png_structp, png_infop)>;

// Writes the rows that `packRow` fills in turn; `header` sets the image's kind.
// False when libpng cannot be loaded, or the file cannot be written.
bool writeRows(FILE* file, int height, size_t rowBytes, const Header& header,
               const std::function<void(int, uint8_t*)>& packRow) {
  std::string problem;
  const Png* library = loadedFunctions<Png>(problem);
  if (library == nullptr) return false;
  const Png& lib = *library;
  png_structp png = lib.png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? lib.png_create_info_struct(png) : nullptr;
  if (!info) {
    lib.png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<uint8_t> row(rowBytes);
  if (setjmp(*lib.png_set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {  // png_jmpbuf, through the table
    lib.png_destroy_write_struct(&png, &info);
    return false;
  }
  lib.png_init_io(png, file);
  header(lib, png, info);
  lib.png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    packRow(y, row.data());
    lib.png_write_row(png, row.data());
  }
  lib.png_write_end(png, nullptr);
  lib.png_destroy_write_struct(&png, &info);
  return std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  const bool written = writeRows(
      file.get(), height, size_t(width) * 3,
      [&](const Png& lib, png_structp png, png_infop info) {
        lib.png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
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
      [&](const Png& lib, png_structp png, png_infop info) {
        lib.png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colours[16];
        for (int c = 0; c < 16; ++c)
          colours[c] = {uint8_t(palette[c] >> 16), uint8_t(palette[c] >> 8), uint8_t(palette[c])};
        lib.png_set_PLTE(png, info, colours, 16);
      },
      [&](int y, uint8_t* row) {
        const uint8_t* in = pixels.data() + size_t(y) * width;
        for (int x = 0; x < width; x += 2)
          row[x / 2] = uint8_t((in[x] & 15) << 4 | (x + 1 < width ? in[x + 1] & 15 : 0));
      });
}

}  // namespace platform
