// SPDX-License-Identifier: GPL-3.0-or-later
// A regular file read whole into memory, a chunk at a time: nothing is mapped, so a file that
// shrinks or changes while it is read gives fewer or other bytes, never a fault. Anything else
// (a folder, a FIFO, a device) is not read at all, and a FIFO does not wait for a writer.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct RegularFileRead {
  enum Outcome { Whole, Stopped, NotRegular, Failed } outcome;
  std::string error;  // for Failed: what the system said
};

// Reads PATH into `bytes`; after each chunk `wanted` sees the bytes so far, and false stops the
// reading there (Stopped).
RegularFileRead ReadRegularFile(const std::string& path, std::string& bytes,
                                const std::function<bool(const std::string&)>& wanted);

}  // namespace platform
