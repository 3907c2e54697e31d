// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a picture file must decode or be refused, never read out of bounds.
#include <cstddef>
#include <cstdint>

#include "platform/formats/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto picture = decodePcx(data, size, 640, 350);
  if (picture && picture->pixels.size() != size_t(picture->shownWidth) * picture->shownHeight) __builtin_trap();
  return 0;
}
