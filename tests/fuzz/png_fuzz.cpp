// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a teacher's picture must decode or be refused with a fault, never read
// out of bounds. Each chunk's check sum is mended first, as a mutation that broke it would
// otherwise stop at the check and never reach the header, the palette or the image data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/formats/inflate.h"
#include "platform/formats/png.h"

namespace {

void checkDecoded(const uint8_t* data, size_t size) {
  std::string fault;
  const auto picture = decodePng(data, size, &fault);
  if (picture.has_value() == !fault.empty()) __builtin_trap();
  if (picture && (picture->width < 1 || picture->height < 1 || picture->width > MostPngSide ||
                  picture->height > MostPngSide || picture->rgb.size() != size_t(picture->width) * picture->height * 3))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkDecoded(data, size);
  std::vector<uint8_t> mended(data, data + size);
  for (size_t at = 8; at + 12 <= mended.size();) {
    const uint8_t* p = mended.data() + at;
    const size_t length = size_t(p[0]) << 24 | size_t(p[1]) << 16 | size_t(p[2]) << 8 | p[3];
    if (length > mended.size() - at - 12) break;
    const uint32_t crc = crc32(p + 4, length + 4);
    for (int k = 0; k < 4; ++k) mended[at + 8 + length + size_t(k)] = uint8_t(crc >> (24 - 8 * k));
    at += 12 + length;
  }
  checkDecoded(mended.data(), mended.size());
  return 0;
}
