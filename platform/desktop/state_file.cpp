// SPDX-License-Identifier: GPL-3.0-or-later
// A state file: none yet is an empty text; anything but a small regular file cannot be read.
#include "platform/desktop/state_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/regular_file.h"
#include "platform/translation.h"

namespace platform {

namespace {
constexpr size_t LargestStateFile = 64 * 1024;  // a record of a few lines; more is not one
}  // namespace

StateFile StateFile::named(const std::string& name, const Environment& environment) {
  return StateFile(environment.stateHome() + "/zinnaby/" + name);
}

bool StateFile::read(std::string& text, std::string& problem) {
  text.clear();
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0 && errno == ENOENT) return true;  // nothing kept yet
  const RegularFileRead read =
      ReadRegularFile(path_, text, [](const std::string& bytes) { return bytes.size() <= LargestStateFile; });
  switch (read.outcome) {
    case RegularFileRead::Whole: return true;
    // TRANSLATORS: why a file of what the program keeps (the record of prints) cannot be read.
    case RegularFileRead::Stopped: problem = translated("it is too large"); break;
    // TRANSLATORS: the same, when a folder or the like is where the file should be.
    case RegularFileRead::NotRegular: problem = translated("it is no file"); break;
    case RegularFileRead::Failed: problem = read.error; break;
  }
  text.clear();
  return false;
}

bool StateFile::write(const std::string& text, std::string& problem) { return WriteFileWhole(path_, text, problem); }

}  // namespace platform
