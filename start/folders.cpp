// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the translations of a program run from its installed or built folder.
#include "start/folders.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/desktop/picture_folder.h"
#include "platform/puzzle_pack_machine.h"
#include "platform/translation.h"

using namespace platform;

bool enterPictureFolder(const std::string& given, const std::string& puzzles, const char* program) {
  const PictureFolder found = findPictureFolder(placesOfThisProgram(given));
  choosePuzzlePack(puzzles, found.folder.empty() ? "" : std::filesystem::absolute(found.folder).string());
  if (found.folder.empty()) {
    std::fprintf(stderr, "%s: %s\n", program, found.problem.c_str());
    return true;
  }
  if (chdir(found.folder.c_str()) == 0) return true;
  const std::string line = translated("cannot enter the pictures folder %s", {found.folder});
  std::fprintf(stderr, "%s: %s\n", program, line.c_str());
  return false;
}

std::string languageFolderOfThisProgram() { return findLanguageFolder(placesOfThisProgram("")); }
