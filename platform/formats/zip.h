// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a zip archive, read from its central directory: stored and deflated entries,
// each checked by its CRC. A teacher's pack may come as a zip of its folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ZipEntry {
  std::string name;  // as the archive names it, "A.png" or "animals/A.png"
  std::vector<uint8_t> bytes;
  std::string fault;  // why it could not be read; then `bytes` is empty
};

struct ZipArchive {
  std::vector<ZipEntry> entries;  // the files, not the folders
  std::string fault;              // why the archive could not be read at all
};

// The most entries and the most bytes an entry may unpack to: far beyond any pack.
constexpr size_t MostZipEntries = 1000;
constexpr size_t MostZipEntryBytes = size_t(64) << 20;

// Reads the archive; entries whose names end in a slash (folders) are left out.
ZipArchive readZip(const uint8_t* data, size_t size);

// Whether an entry's name stays inside the archive's folder: relative, no "..", no backslash.
bool zipNameIsSafe(const std::string& name);
