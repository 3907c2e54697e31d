// SPDX-License-Identifier: GPL-3.0-or-later
// Deflate data unpacked (the compression of PNG pictures and of zip packs), and the CRC-32 both
// formats check their contents with. A limit on the unpacked size keeps a small file from
// claiming more memory than any picture needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Unpacks raw deflate data into `out` (appended); "" when whole, else what is wrong. Stops with
// a fault once `out` would grow past `limit` bytes.
std::string inflateRaw(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t limit);
// The same for data in a zlib wrapper (two header bytes, the deflate data, an Adler-32 check).
std::string inflateZlib(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t limit);

// The CRC-32 of the bytes, carried on from `crc` (0 to start).
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
