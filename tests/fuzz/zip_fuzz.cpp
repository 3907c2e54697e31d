// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a teacher's zip pack must be read or refused, each file whole with no
// fault or with a fault and no bytes, no name leaving the pack, never a read out of bounds.
#include <cstddef>
#include <cstdint>

#include "platform/formats/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ZipArchive archive = readZip(data, size);
  if (!archive.fault.empty() && !archive.entries.empty()) __builtin_trap();
  if (archive.entries.size() > MostZipEntries) __builtin_trap();
  for (const ZipEntry& entry : archive.entries) {
    if (!entry.fault.empty() && !entry.bytes.empty()) __builtin_trap();
    if (entry.fault.empty() && !zipNameIsSafe(entry.name)) __builtin_trap();
    if (entry.bytes.size() > MostZipEntryBytes) __builtin_trap();
  }
  return 0;
}
