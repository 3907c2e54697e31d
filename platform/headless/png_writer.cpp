// PNG output through libpng.
#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/display.h"
#include "platform/headless/headless_backend.h"

bool writePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<uint8_t> row(size_t(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = rgb[size_t(y) * width + x];
      row[3 * x] = uint8_t(c >> 16);
      row[3 * x + 1] = uint8_t(c >> 8);
      row[3 * x + 2] = uint8_t(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::vector<uint32_t> visiblePageRgb() {
  const auto& page = display.pages[display.visiblePage];
  std::vector<uint32_t> rgb(page.size());
  for (size_t i = 0; i < page.size(); ++i) rgb[i] = colourRgb(page[i]);
  return rgb;
}

bool writeScreenshot(const std::string& path) { return writePng(path, ScreenWidth, ScreenHeight, visiblePageRgb()); }
