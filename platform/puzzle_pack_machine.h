// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's puzzles as the entries put them in force, and a letter's files made into its
// puzzle: the one way from a picture and its dots to what the program shows, which the browser's
// maker runs too, so that it shows a puzzle as the game will.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/formats/colouring_page.h"
#include "platform/formats/dots_file.h"
#include "platform/pack_files.h"
#include "platform/puzzle_pack.h"

namespace platform {

// The letter picture's size: the picture area and its frame.
constexpr int PackPictureWidth = 403, PackPictureHeight = 287;

struct PackLetter {
  ColouringPage page;                // the picture in the picture area (402 x 285)
  std::vector<PackDot> dots;         // mapped to the screen
  std::vector<uint8_t> letterImage;  // 403 x 287 colour numbers: the page inside its frame
};

// A teacher's picture as the program shows it: the colouring page in the picture area, and that
// page inside its frame as a letter picture; where the program puts a dot of the picture.
ColouringPage packPage(const RgbPicture& picture);
std::vector<uint8_t> inFrame(const ColouringPage& page);
PackDot onScreen(const PicturePoint& dot, const PictureFit& fit);

// The puzzle of a picture (PNG bytes) and its dots file's text; nothing when either cannot be
// used, with `fault` naming the file ("A.png" or "A.dots") and what is wrong, one line each.
std::unique_ptr<PackLetter> makePackLetter(const std::string& png, const std::string& dots, char letter,
                                           std::vector<std::string>& faults);

// Puts the pack in force (nullptr: none); the letters are read from it as they are wanted.
void usePuzzlePack(std::unique_ptr<PackFiles> pack);
// Puts in force the pack `given` names (a path, or a name found beside the pictures folder or in
// the data folders; empty: none), or says in one line why there is none.
void choosePuzzlePack(const std::string& given, const std::string& pictureFolder);

}  // namespace platform
