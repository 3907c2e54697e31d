// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pictures are, for the desktop program and the replay tool alike: the folder given,
// else the current folder if it holds them, else the one installed beside the program, else,
// for a program run from its build, the build's pictures. The translations are found the same
// way, beside the pictures.
#pragma once

#include <string>

namespace platform {

struct PictureFolderPlaces {
  std::string given;               // --pictures DIR, or empty
  std::string current;             // the current folder
  std::string executable;          // the running program's path, links resolved
  std::string installed;           // the installed pictures, relative to the executable's folder
  std::string buildFolder;         // where the build puts its programs
  std::string buildPictures;       // the build's pictures
  std::string installedLanguages;  // the installed translations, relative to the executable's folder
  std::string buildLanguages;      // the build's translations
};

struct PictureFolder {
  std::string folder;   // empty when none was found
  std::string problem;  // then: one line naming where it looked
};

// The places of the program running now, as it was built and installed.
PictureFolderPlaces placesOfThisProgram(const std::string& given);

// The folder that holds the pictures (startup.pcx), in the order above.
PictureFolder findPictureFolder(const PictureFolderPlaces& places);

// The folder of the translations (the message catalogues): installed beside the program, else,
// for a program run from its build, the build's; empty when there is none.
std::string findLanguageFolder(const PictureFolderPlaces& places);

}  // namespace platform
