// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's pack of puzzles as files: a folder, or a zip of the same files (at its top, or in
// one folder inside it), and where a pack named without a path is found.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class PackFiles {
 public:
  virtual ~PackFiles() = default;
  // The pack's name for its files in messages ("animals.zip", "/home/ana/puzzles").
  virtual const std::string& name() const = 0;
  // Whether the pack holds a file of this name ("A.png").
  virtual bool holds(const std::string& file) const = 0;
  // The file's bytes; false with `fault` saying why they cannot be had.
  virtual bool read(const std::string& file, std::string& bytes, std::string& fault) const = 0;
};

// The pack at this path, a folder or a .zip; nothing with `fault` saying why it cannot be read.
// Faults of single files of a zip (a damaged entry, a name leaving the pack) are told by read.
std::unique_ptr<PackFiles> openPack(const std::string& path, std::string& fault);

// The folders a pack named without a path is looked for in: the user's data folder, the
// system's, and the folder puzzles beside the pictures folder (installed, or the build's).
std::vector<std::string> packFolders(const std::string& pictureFolder);

// The path of the pack `given` names: a path as it is (~/ is the home folder), else NAME or
// NAME.zip in the first of `folders` that holds one, else NAME in the current folder; "" with
// `fault` naming where it looked.
std::string findPack(const std::string& given, const std::vector<std::string>& folders, std::string& fault);

}  // namespace platform
