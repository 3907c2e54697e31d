// SPDX-License-Identifier: GPL-3.0-or-later
// The zip reader: the end record found from the back, then each central directory entry and its
// local header, with every offset and size checked against the archive's bytes.
#include "platform/formats/zip.h"

#include <algorithm>

#include "platform/formats/inflate.h"

namespace {

uint32_t little16(const uint8_t* p) { return uint32_t(p[0] | p[1] << 8); }
uint32_t little32(const uint8_t* p) { return uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// The end of central directory record: searched backwards over its comment.
size_t findEnd(const uint8_t* data, size_t size) {
  if (size < 22) return size;
  const size_t lowest = size > 22 + 65535 ? size - 22 - 65535 : 0;
  for (size_t at = size - 22 + 1; at-- > lowest;)
    if (little32(data + at) == 0x06054b50) return at;
  return size;
}

void readEntry(const uint8_t* data, size_t size, const uint8_t* central, size_t& budget, ZipEntry& entry) {
  const uint32_t method = little16(central + 10), crc = little32(central + 16);
  const uint32_t packedSize = little32(central + 20), fullSize = little32(central + 24);
  const size_t local = little32(central + 42);
  if (little16(central + 8) & 1) return void(entry.fault = "is locked with a password");
  if (method != 0 && method != 8) return void(entry.fault = "is packed in a way this reader does not know");
  if (fullSize > MostZipEntryBytes || fullSize > budget) return void(entry.fault = "is too large");
  if (local > size || size - local < 30 || little32(data + local) != 0x04034b50)
    return void(entry.fault = "is damaged (no local header)");
  const size_t start = local + 30 + little16(data + local + 26) + little16(data + local + 28);
  if (start > size || size - start < packedSize) return void(entry.fault = "is cut short");
  const uint8_t* packed = data + start;
  std::vector<uint8_t> bytes;
  if (method == 0) {
    if (packedSize != fullSize) return void(entry.fault = "is damaged (two sizes)");
    bytes.assign(packed, packed + packedSize);
  } else if (std::string fault = inflateRaw(packed, packedSize, bytes, fullSize); !fault.empty()) {
    return void(entry.fault = "is damaged (" + fault + ")");
  }
  if (bytes.size() != fullSize || crc32(bytes.data(), bytes.size()) != crc)
    return void(entry.fault = "is damaged (a wrong check sum)");
  budget -= bytes.size();
  entry.bytes = std::move(bytes);
}

}  // namespace

bool zipNameIsSafe(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  for (size_t from = 0; from <= name.size();) {
    const size_t slash = std::min(name.find('/', from), name.size());
    const std::string part = name.substr(from, slash - from);
    if (part == ".." || part == "." || (part.empty() && slash < name.size())) return false;
    from = slash + 1;
  }
  return name.find('\0') == std::string::npos;
}

ZipArchive readZip(const uint8_t* data, size_t size, size_t mostBytes) {
  ZipArchive archive;
  size_t budget = mostBytes;
  const size_t end = findEnd(data, size);
  if (end == size) return {{}, "is not a zip archive"};
  const size_t count = little16(data + end + 10), directorySize = little32(data + end + 12);
  const size_t directory = little32(data + end + 16);
  if (count > MostZipEntries) return {{}, "holds too many files"};
  if (directory > end || end - directory < directorySize) return {{}, "is damaged (no directory)"};
  size_t at = directory;
  for (size_t i = 0; i < count; ++i) {
    if (end - at < 46 || little32(data + at) != 0x02014b50) return {{}, "is damaged (a directory entry)"};
    const size_t nameLength = little16(data + at + 28);
    const size_t next = at + 46 + nameLength + little16(data + at + 30) + little16(data + at + 32);
    if (next > end) return {{}, "is damaged (a directory entry)"};
    ZipEntry entry;
    entry.name.assign(reinterpret_cast<const char*>(data + at + 46), nameLength);
    if (entry.name.empty() || entry.name.back() != '/') {
      if (!zipNameIsSafe(entry.name))
        entry.fault = "has a name that leaves the pack";
      else
        readEntry(data, size, data + at, budget, entry);
      archive.entries.push_back(std::move(entry));
    }
    at = next;
  }
  return archive;
}
