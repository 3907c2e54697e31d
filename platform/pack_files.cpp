// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a pack: a folder's files as they are asked for, a zip's all at once (it is small: a few
// pictures and their dots), its files by their names at its top or in its one folder.
#include "platform/pack_files.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/environment.h"
#include "platform/formats/zip.h"
#include "platform/regular_file.h"

using namespace platform;

namespace {

constexpr size_t MostPackBytes = size_t(256) << 20;  // far beyond any pack

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool readFile(const std::string& path, std::string& bytes, std::string& fault) {
  const RegularFileRead read =
      ReadRegularFile(path, bytes, [](const std::string& so_far) { return so_far.size() <= MostPackBytes; });
  if (read.outcome == RegularFileRead::Whole) return true;
  fault = read.outcome == RegularFileRead::Failed       ? "cannot be read: " + read.error
          : read.outcome == RegularFileRead::NotRegular ? "is not a regular file"
                                                        : "is too large";
  return false;
}

class FolderPack : public PackFiles {
 public:
  explicit FolderPack(std::string folder) : folder_(std::move(folder)) {}
  const std::string& name() const override { return folder_; }
  bool holds(const std::string& file) const override { return isFile(folder_ + "/" + file); }
  bool read(const std::string& file, std::string& bytes, std::string& fault) const override {
    return readFile(folder_ + "/" + file, bytes, fault);
  }

 private:
  std::string folder_;
};

class ZipPack : public PackFiles {
 public:
  ZipPack(std::string path, ZipArchive archive) : path_(std::move(path)) {
    // A zip of a folder holds its files under the folder's name: one folder at the top is the pack's.
    std::string folder;
    for (const ZipEntry& entry : archive.entries) {
      const size_t slash = entry.name.find('/');
      const std::string top = slash == std::string::npos ? "" : entry.name.substr(0, slash + 1);
      if (&entry == &archive.entries.front()) folder = top;
      if (top != folder) folder.clear();
    }
    for (ZipEntry& entry : archive.entries)
      if (entry.name.rfind(folder, 0) == 0) files_[entry.name.substr(folder.size())] = std::move(entry);
  }
  const std::string& name() const override { return path_; }
  bool holds(const std::string& file) const override { return files_.count(file) > 0; }
  bool read(const std::string& file, std::string& bytes, std::string& fault) const override {
    const auto found = files_.find(file);
    if (found == files_.end()) return fault = "is not in the pack", false;
    if (!found->second.fault.empty()) return fault = found->second.fault, false;
    bytes.assign(found->second.bytes.begin(), found->second.bytes.end());
    return true;
  }

 private:
  std::string path_;
  std::map<std::string, ZipEntry> files_;
};

std::string homeRelative(const std::string& path) {
  return path.rfind("~/", 0) == 0 ? Environment().home() + path.substr(1) : path;
}

}  // namespace

std::unique_ptr<PackFiles> platform::openPack(const std::string& path, std::string& fault) {
  if (isFolder(path)) return std::make_unique<FolderPack>(path);
  std::string bytes;
  if (!readFile(path, bytes, fault)) return nullptr;
  ZipArchive archive = readZip(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (!archive.fault.empty()) return fault = archive.fault, nullptr;
  return std::make_unique<ZipPack>(path, std::move(archive));
}

std::vector<std::string> platform::packFolders(const std::string& pictureFolder) {
  const Environment environment;
  std::vector<std::string> folders{environment.dataHome() + "/zinnaby/puzzles"};
  for (const std::string& data : environment.dataDirs())
    if (!data.empty()) folders.push_back(data + "/zinnaby/puzzles");
  if (!pictureFolder.empty()) folders.push_back(pictureFolder + (pictureFolder == "/" ? "" : "/..") + "/puzzles");
  return folders;
}

std::string platform::findPack(const std::string& given, const std::vector<std::string>& folders, std::string& fault) {
  std::error_code error;  // the pack is read from where it was named, whatever folder the program enters
  const auto whole = [&](const std::string& path) {
    return std::filesystem::absolute(path, error).lexically_normal().string();
  };
  if (given.find('/') != std::string::npos) return whole(homeRelative(given));
  std::string looked;
  for (const std::string& folder : folders) {
    for (const std::string& path : {folder + "/" + given, folder + "/" + given + ".zip"})
      if (isFolder(path) || isFile(path)) return whole(path);
    looked += (looked.empty() ? "" : ", ") + folder;
  }
  if (isFolder(given) || isFile(given)) return whole(given);  // a name of the current folder's
  fault = "no pack called " + given + " in " + looked;
  return "";
}
