// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the pictures folder. A folder holds the pictures when its title screen is a
// regular file; the installed folder is found from the program's own path, so a prefix that was
// moved elsewhere still works.
#include "platform/desktop/picture_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/translation.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool holdsPictures(const fs::path& folder) {
  struct stat info {};
  return !folder.empty() && ::stat((folder / "startup.pcx").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, error);
}

}  // namespace

PictureFolderPlaces placesOfThisProgram(const std::string& given) {
  std::error_code error;
  PictureFolderPlaces places;
  places.given = given;
  places.current = fs::current_path(error).string();
  places.executable = fs::read_symlink("/proc/self/exe", error).string();
  places.installed = ZINNABY_INSTALLED_PICTURES;
  places.buildFolder = ZINNABY_BUILD_FOLDER;
  places.buildPictures = ZINNABY_BUILD_PICTURES;
  places.installedLanguages = ZINNABY_INSTALLED_LANGUAGES;
  places.buildLanguages = ZINNABY_BUILD_LANGUAGES;
  return places;
}

// Changed: the program read its pictures from the current folder only; started anywhere else it
// showed bare dots. The current folder still comes first.
PictureFolder findPictureFolder(const PictureFolderPlaces& places) {
  if (!places.given.empty()) return {places.given, ""};
  const fs::path programFolder = fs::path(places.executable).parent_path();
  std::vector<fs::path> candidates{places.current};
  if (!programFolder.empty()) candidates.push_back((programFolder / places.installed).lexically_normal());
  if (sameFolder(programFolder, places.buildFolder)) candidates.push_back(places.buildPictures);
  std::string looked;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (holdsPictures(candidates[i])) return {candidates[i].string(), ""};
    const std::string folder =
        i == 0 ? translated("%s (the current folder)", {candidates[i].string()}) : candidates[i].string();
    if (i == 0)
      looked = folder;
    else if (i + 1 < candidates.size())
      looked += ", " + folder;
    else
      // TRANSLATORS: the last two of the folders looked in.
      looked = translated("%s or %s", {looked, folder});
  }
  // TRANSLATORS: %s names the folders looked in.
  return {"", translated("no pictures (startup.pcx) in %s; name their folder with --pictures DIR", {looked})};
}

std::string findLanguageFolder(const PictureFolderPlaces& places) {
  const fs::path programFolder = fs::path(places.executable).parent_path();
  std::error_code error;
  if (programFolder.empty()) return "";
  if (const fs::path installed = (programFolder / places.installedLanguages).lexically_normal();
      fs::is_directory(installed, error))
    return installed.string();
  if (sameFolder(programFolder, places.buildFolder) && fs::is_directory(places.buildLanguages, error))
    return places.buildLanguages;
  return "";
}

}  // namespace platform
