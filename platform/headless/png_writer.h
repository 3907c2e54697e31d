// PNG files of pixels: screenshots of the visible page and contact sheets of pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes width x height 0xRRGGBB pixels, row by row; false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb);

// The visible page through the current palette.
std::vector<uint32_t> visiblePageRgb();
