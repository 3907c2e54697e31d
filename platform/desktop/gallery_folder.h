// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery on the desktop: a folder of PNG pictures named after their letter and the moment
// they were kept, never overwriting one; also where a page that cannot be printed is saved.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "platform/gallery_machine.h"

namespace platform {

class GalleryFolder : public PictureKeeper {
 public:
  // `now` gives the moment a file is named after; a test fixes it.
  explicit GalleryFolder(
      std::string folder, std::function<std::time_t()> now = [] { return std::time(nullptr); })
      : folder_(std::move(folder)), now_(std::move(now)) {}

  // ZINNABY_GALLERY, else the desktop's pictures folder (XDG user directories) plus Zinnaby,
  // else ~/Pictures/Zinnaby.
  static std::string fromEnvironment();

  const std::string& folder() const { return folder_; }
  // The folder as the user knows it: below the home folder, without it ("Pictures/Zinnaby").
  std::string shownName() const;

  // Writes <letter>-<YYYYMMDD-HHMMSS>.png, in a class in the child's own folder below the
  // gallery's; a failure is one line on standard error.
  void keep(const GalleryPicture& picture) override;

  // Writes a new file <stem>-<YYYYMMDD-HHMMSS><ending> (with -2, -3 ... if one exists) by
  // `write`, creating the folder when first needed; its path, or "" with `error` saying why.
  std::string save(const std::string& stem, const std::string& ending, const std::function<bool(FILE*)>& write,
                   std::string& error, const std::string& subfolder = "");

 private:
  std::string folder_;
  std::function<std::time_t()> now_;
  std::string lastComplaint_;  // the same trouble is told once
};

}  // namespace platform
