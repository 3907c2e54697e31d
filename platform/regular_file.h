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

// Puts `bytes` in the file at PATH at once, whole or not at all: written beside it, then renamed
// over it (over what a link names, keeping the file's permissions), its folders made as needed
// (for the owner alone). False, with what the system said ("Permission denied"), when it cannot.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace platform
