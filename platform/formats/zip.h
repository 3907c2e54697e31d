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

// The most entries, the most bytes an entry may unpack to, and the most all of them may: far
// beyond any pack, and a shared archive that claims more cannot fill the memory.
constexpr size_t MostZipEntries = 1000;
constexpr size_t MostZipEntryBytes = size_t(64) << 20;
constexpr size_t MostZipBytes = size_t(256) << 20;

// Reads the archive; entries whose names end in a slash (folders) are left out. An entry that
// would take the unpacked bytes past `mostBytes` is too large and is not unpacked.
ZipArchive readZip(const uint8_t* data, size_t size, size_t mostBytes = MostZipBytes);

// Whether an entry's name stays inside the archive's folder: relative, no "..", no backslash.
bool zipNameIsSafe(const std::string& name);
