// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the visible page; PNG files themselves are written by platform/desktop/png_file.h.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/png_file.h"

namespace platform {

// The visible page through the current palette.
std::vector<uint32_t> visiblePageRgb();

}  // namespace platform
