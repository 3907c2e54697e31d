// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

RegularFileRead ReadRegularFile(const std::string& path, std::string& bytes,
                                const std::function<bool(const std::string&)>& wanted) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {RegularFileRead::Failed, std::strerror(errno)};
  RegularFileRead read{RegularFileRead::Whole, ""};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) read.outcome = RegularFileRead::NotRegular;
  char chunk[64 * 1024];
  while (read.outcome == RegularFileRead::Whole) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read = {RegularFileRead::Failed, std::strerror(errno)};  // a read error: a pulled stick
    if (n <= 0) break;
    bytes.append(chunk, size_t(n));
    if (!wanted(bytes)) read.outcome = RegularFileRead::Stopped;
  }
  ::close(fd);
  return read;
}

namespace {

// Makes the folders of the path that are missing; false, with errno, when one cannot be made.
bool makeFoldersOf(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
  return true;
}

bool writeAll(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error) {
  char resolved[PATH_MAX];
  const std::string target = ::realpath(path.c_str(), resolved) != nullptr ? resolved : path;
  auto failed = [&] {
    error = std::strerror(errno);
    return false;
  };
  if (!makeFoldersOf(target)) return failed();
  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failed();
  struct stat before {};
  if (::stat(target.c_str(), &before) == 0) ::fchmod(fd, before.st_mode & 07777);
  const bool written = writeAll(fd, bytes);
  const int writeError = errno;
  if (::close(fd) == 0 && written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
  if (!written) errno = writeError;
  failed();
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace platform
