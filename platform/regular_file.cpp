// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace platform
