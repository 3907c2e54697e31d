// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery folder: where it is, creating it, naming each new file after its letter and the
// local time, and writing it whole or not at all. Trouble never reaches the child: one line on
// standard error, and play goes on.
#include "platform/desktop/gallery_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/desktop/png_file.h"
#include "platform/environment.h"
#include "platform/translation.h"

namespace platform {

namespace {

std::string localStamp(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

}  // namespace

std::string GalleryFolder::fromEnvironment() {
  const Environment environment;
  if (std::string chosen = environment["ZINNABY_GALLERY"]; !chosen.empty()) return chosen;
  const std::string pictures = environment.userFolder("PICTURES");
  return (pictures.empty() ? environment.home() + "/Pictures" : pictures) + "/Zinnaby";
}

std::string GalleryFolder::shownName() const {
  const std::string home = Environment().home();
  if (home.size() > 1 && folder_.rfind(home + "/", 0) == 0) return folder_.substr(home.size() + 1);
  return folder_;
}

std::string GalleryFolder::save(const std::string& stem, const std::string& ending,
                                const std::function<bool(FILE*)>& write, std::string& error,
                                const std::string& subfolder) {
  const std::string folder = subfolder.empty() ? folder_ : folder_ + "/" + subfolder;
  std::error_code failed, none;
  if (!std::filesystem::create_directories(folder, failed) && !std::filesystem::is_directory(folder, none)) {
    const bool aFile = std::filesystem::exists(folder, none);
    error = aFile ? folder + " is not a folder" : "cannot create " + folder + ": " + failed.message();
    return "";
  }
  const std::string base = folder + "/" + stem + "-" + localStamp(now_());
  for (int n = 1; n < 1000; ++n) {
    const std::string path = base + (n > 1 ? "-" + std::to_string(n) : "") + ending;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;  // never over an earlier one
    if (fd < 0) {
      error = "cannot write in " + folder + ": " + std::strerror(errno);
      return "";
    }
    FILE* file = fdopen(fd, "wb");
    errno = 0;
    const bool written = file != nullptr && write(file);
    const int writeError = errno;
    const bool closed = file != nullptr ? std::fclose(file) == 0 : close(fd) == 0;
    if (written && closed) return path;
    error = "cannot write in " + folder + ": " + std::strerror(writeError != 0 ? writeError : errno);
    unlink(path.c_str());  // a file cut short is no picture
    return "";
  }
  error = "too many files named " + base + "*" + ending;
  return "";
}

void GalleryFolder::keep(const GalleryPicture& picture) {
  std::string error;
  const auto png = [&](FILE* file) {
    return writePalettePng(file, GalleryPicture::Width, GalleryPicture::Height, picture.pixels, picture.palette);
  };
  if (!save(std::string(1, picture.letter), ".png", png, error, picture.child).empty()) {
    lastComplaint_.clear();
    return;
  }
  if (error == lastComplaint_) return;
  lastComplaint_ = error;
  const std::string line = translated("the gallery did not keep the picture: %s", {error});
  std::fprintf(stderr, "zinnaby: %s\n", line.c_str());
}

}  // namespace platform
