// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG reader: chunks checked by their CRC, the image data unpacked whole, each row's filter
// undone, the pixels of each pass put in place, then every sample brought to 8 bits of red,
// green and blue.
#include "platform/formats/png.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/formats/inflate.h"

namespace {

uint32_t bigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

struct Header {
  int width = 0, height = 0, depth = 0, colourType = 0, interlace = 0;
  int channels() const {
    return colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 3 ? 1 : colourType == 4 ? 2 : 4;
  }
  int bitsPerPixel() const { return channels() * depth; }
};

std::string checkHeader(const Header& h) {
  if (h.width <= 0 || h.height <= 0 || h.width > MostPngSide || h.height > MostPngSide ||
      size_t(h.width) * size_t(h.height) > MostPngPixels)
    return "is too large (at most " + std::to_string(MostPngSide) + " pixels a side)";
  const int d = h.depth;
  const bool depthFits = h.colourType == 0   ? (d == 1 || d == 2 || d == 4 || d == 8 || d == 16)
                         : h.colourType == 3 ? (d == 1 || d == 2 || d == 4 || d == 8)
                         : (h.colourType == 2 || h.colourType == 4 || h.colourType == 6) ? (d == 8 || d == 16)
                                                                                         : false;
  if (!depthFits) return "has a colour type PNG does not know";
  if (h.interlace > 1) return "has an interlace method PNG does not know";
  return "";
}

uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the filters of one pass's rows in place; false for an unknown filter. Each filter has a
// loop of its own, the first pixel's bytes (no left neighbour) apart.
bool unfilter(uint8_t* rows, int rowBytes, int count, int bytesPerPixel) {
  std::vector<uint8_t> zero(size_t(rowBytes), 0);
  const uint8_t* above = zero.data();
  const int n = rowBytes, b = std::min(bytesPerPixel, rowBytes);
  for (int y = 0; y < count; ++y) {
    uint8_t* row = rows + size_t(y) * (rowBytes + 1);
    uint8_t* p = row + 1;
    switch (row[0]) {
      case 0: break;
      case 1:
        for (int i = b; i < n; ++i) p[i] = uint8_t(p[i] + p[i - b]);
        break;
      case 2:
        for (int i = 0; i < n; ++i) p[i] = uint8_t(p[i] + above[i]);
        break;
      case 3:
        for (int i = 0; i < b; ++i) p[i] = uint8_t(p[i] + above[i] / 2);
        for (int i = b; i < n; ++i) p[i] = uint8_t(p[i] + (p[i - b] + above[i]) / 2);
        break;
      case 4:
        for (int i = 0; i < b; ++i) p[i] = uint8_t(p[i] + above[i]);  // Paeth of (0, up, 0) is up
        for (int i = b; i < n; ++i) p[i] = uint8_t(p[i] + paeth(p[i - b], above[i], above[i - b]));
        break;
      default: return false;
    }
    above = p;
  }
  return true;
}

// Sample `index` of a row of packed samples of `depth` bits, as 16 bits.
int sample(const uint8_t* row, size_t index, int depth) {
  if (depth == 8) return row[index] * 257;
  if (depth == 16) return row[2 * index] << 8 | row[2 * index + 1];
  const size_t bit = index * size_t(depth);
  const int value = (row[bit / 8] >> (8 - depth - int(bit % 8))) & ((1 << depth) - 1);
  return value * 65535 / ((1 << depth) - 1);
}

struct Colours {
  std::vector<uint8_t> palette;  // PLTE: red, green, blue triples
  std::vector<uint8_t> paletteAlpha;
  bool hasKey = false;
  int key[3] = {};  // tRNS of grey or truecolour pictures, as 16-bit samples
};

// One pixel to red, green and blue over white.
void toRgb(const Header& h, const Colours& c, const uint8_t* row, int x, uint8_t* out) {
  int rgb[3], alpha = 65535;
  const int n = h.channels();
  if (h.colourType == 3) {
    const size_t index =
        size_t(row[size_t(x) * h.depth / 8] >> (8 - h.depth - (x * h.depth) % 8) & ((1 << h.depth) - 1));
    for (int k = 0; k < 3; ++k) rgb[k] = index < c.palette.size() / 3 ? c.palette[3 * index + k] * 257 : 0;
    if (index < c.paletteAlpha.size()) alpha = c.paletteAlpha[index] * 257;
  } else {
    int s[4];
    for (int k = 0; k < n; ++k) s[k] = sample(row, size_t(x) * n + k, h.depth);
    const bool grey = h.colourType == 0 || h.colourType == 4;
    for (int k = 0; k < 3; ++k) rgb[k] = grey ? s[0] : s[k];
    if (h.colourType == 4) alpha = s[1];
    if (h.colourType == 6) alpha = s[3];
    if (c.hasKey && (grey ? s[0] == c.key[0] : s[0] == c.key[0] && s[1] == c.key[1] && s[2] == c.key[2])) alpha = 0;
  }
  for (int k = 0; k < 3; ++k)
    out[k] = uint8_t((int64_t(rgb[k]) * alpha + int64_t(65535) * (65535 - alpha)) / 65535 / 257);
}

// The common kinds at 8 bits a sample (grey, truecolour, truecolour with alpha) a row at a time,
// `step` bytes apart in `out`; false for the others, which toRgb takes a pixel at a time. The
// alpha is laid over white as toRgb lays it, (c * a + 255 * (255 - a)) / 255 being its 16-bit sum
// divided through by 257.
bool rowOfEightBits(const Header& h, const Colours& c, const uint8_t* row, int w, uint8_t* out, int step) {
  if (h.depth != 8 || c.hasKey) return false;
  if (h.colourType == 2 && step == 3) {
    std::memcpy(out, row, size_t(w) * 3);
  } else if (h.colourType == 2) {
    for (int x = 0; x < w; ++x, row += 3, out += step) out[0] = row[0], out[1] = row[1], out[2] = row[2];
  } else if (h.colourType == 0) {
    for (int x = 0; x < w; ++x, ++row, out += step) out[0] = out[1] = out[2] = row[0];
  } else if (h.colourType == 6) {
    for (int x = 0; x < w; ++x, row += 4, out += step) {
      const int a = row[3];
      for (int k = 0; k < 3; ++k) out[k] = uint8_t((row[k] * a + 255 * (255 - a)) / 255);
    }
  } else {
    return false;
  }
  return true;
}

struct Pass {
  int x0, y0, dx, dy;
};
constexpr Pass Whole[1] = {{0, 0, 1, 1}};
constexpr Pass Adam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// The pixels of every pass from the unpacked data; a fault when it is too short or misfiltered.
std::string placePixels(const Header& h, const Colours& c, std::vector<uint8_t>& data, RgbPicture& picture) {
  const int passes = h.interlace ? 7 : 1;
  const Pass* pass = h.interlace ? Adam7 : Whole;
  const int bytesPerPixel = std::max(1, h.bitsPerPixel() / 8);
  size_t at = 0;
  for (int p = 0; p < passes; ++p) {
    const int w = (h.width - pass[p].x0 + pass[p].dx - 1) / pass[p].dx;
    const int rows = (h.height - pass[p].y0 + pass[p].dy - 1) / pass[p].dy;
    if (w <= 0 || rows <= 0) continue;
    const int rowBytes = int((size_t(w) * h.bitsPerPixel() + 7) / 8);
    const size_t bytes = size_t(rows) * (rowBytes + 1);
    if (data.size() - at < bytes) return "is cut short";
    if (!unfilter(data.data() + at, rowBytes, rows, bytesPerPixel)) return "is damaged (an unknown filter)";
    for (int y = 0; y < rows; ++y) {
      const uint8_t* row = data.data() + at + size_t(y) * (rowBytes + 1) + 1;
      const int py = pass[p].y0 + y * pass[p].dy;
      uint8_t* out = picture.rgb.data() + 3 * (size_t(py) * h.width + pass[p].x0);
      if (!rowOfEightBits(h, c, row, w, out, 3 * pass[p].dx))
        for (int x = 0; x < w; ++x) toRgb(h, c, row, x, out + 3 * size_t(x) * pass[p].dx);
    }
    at += bytes;
  }
  return "";
}

std::string decode(const uint8_t* data, size_t size, RgbPicture& picture) {
  static constexpr uint8_t Signature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  if (size < 8 || std::memcmp(data, Signature, 8) != 0) return "is not a PNG picture";
  Header h;
  Colours colours;
  std::vector<uint8_t> packed;
  bool headerSeen = false, ended = false;
  for (size_t at = 8; !ended;) {
    if (size - at < 12) return "is cut short";
    const uint32_t length = bigEndian(data + at);
    if (length > size - at - 12) return "is cut short";
    const uint8_t* type = data + at + 4;
    const uint8_t* body = type + 4;
    if (crc32(type, length + 4) != bigEndian(body + length)) return "is damaged (a wrong check sum)";
    const std::string name(reinterpret_cast<const char*>(type), 4);
    if (!headerSeen && name != "IHDR") return "is damaged (no header)";
    if (name == "IHDR") {
      if (length != 13 || headerSeen) return "is damaged (a wrong header)";
      headerSeen = true;
      h.width = int(std::min<uint32_t>(bigEndian(body), 1u << 30));
      h.height = int(std::min<uint32_t>(bigEndian(body + 4), 1u << 30));
      h.depth = body[8];
      h.colourType = body[9];
      h.interlace = body[12];
      if (body[10] != 0 || body[11] != 0) return "has a compression PNG does not know";
      if (std::string fault = checkHeader(h); !fault.empty()) return fault;
    } else if (name == "PLTE") {
      colours.palette.assign(body, body + std::min<uint32_t>(length, 768));
    } else if (name == "tRNS") {
      if (h.colourType == 3) colours.paletteAlpha.assign(body, body + std::min<uint32_t>(length, 256));
      if ((h.colourType == 0 && length >= 2) || (h.colourType == 2 && length >= 6)) {
        // A key past the depth's samples matches no pixel: the picture keeps every pixel.
        const int most = h.depth == 16 ? 65535 : (1 << h.depth) - 1;
        colours.hasKey = true;
        for (int k = 0; k < (h.colourType == 0 ? 1 : 3); ++k) {
          const int raw = body[2 * k] << 8 | body[2 * k + 1];
          if (raw > most)
            colours.hasKey = false;
          else
            colours.key[k] = h.depth == 16 ? raw : raw * 65535 / most;
        }
      }
    } else if (name == "IDAT") {
      if (packed.size() + length > size) return "is damaged";
      packed.insert(packed.end(), body, body + length);
    } else if (name == "IEND") {
      ended = true;
    } else if (!(type[0] & 0x20)) {
      return "needs a part this reader does not know (" + name + ")";
    }
    at += 12 + length;
  }
  if (h.colourType == 3 && colours.palette.size() < 3) return "is damaged (no palette)";
  // Rows with their filter bytes, for every pass: the most the image data may unpack to.
  const size_t rowBytes = (size_t(h.width) * h.bitsPerPixel() + 7) / 8 + 1;
  const size_t most = rowBytes * size_t(h.height) * (h.interlace ? 2 : 1) + (h.interlace ? 64 : 0);
  std::vector<uint8_t> unpacked;  // room for what the data can hold: deflate packs at most 1032 bytes into one
  unpacked.reserve(std::min(most, packed.size() * 1032 + 64));
  if (std::string fault = inflateZlib(packed.data(), packed.size(), unpacked, most); !fault.empty())
    return "is damaged (" + fault + ")";
  picture.width = h.width;
  picture.height = h.height;
  picture.rgb.assign(size_t(h.width) * h.height * 3, 255);
  return placePixels(h, colours, unpacked, picture);
}

}  // namespace

std::optional<RgbPicture> decodePng(const uint8_t* data, size_t size, std::string* fault) {
  RgbPicture picture;
  const std::string said = decode(data, size, picture);
  if (fault) *fault = said;
  if (!said.empty()) return std::nullopt;
  return picture;
}
