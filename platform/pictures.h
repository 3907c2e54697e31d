// SPDX-License-Identifier: GPL-3.0-or-later
// The picture kit: shows a PCX picture file at (0,0) of a page and sets the palette from it.
// Each step leaves its status (0 success, negative failure) in its field and in KitStatus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The picture-kit fields of the program's state table. Three of them stay only because that
// table names them: nothing reads KitScreenBuffer, and KitWorkBuffer goes to the kit with
// KitBufferSize, which no step assigns, so the kit reads through a buffer of its own.
struct PictureKit {
  int16_t DisplayType = 0;  // always 5: the 640 x 350, 16-colour display
  int16_t KitStatus = 0;    // the status of the most recent step
  int16_t KitAllocStatus = 0;
  uintptr_t KitScreenBuffer = 0;  // 0: this kit decodes straight into the page and reserves nothing
  int16_t KitBufferSize = 0;      // always 0
  int16_t BufferStatus = 0, DisplayStatus = 0, ModeStatus = 0;
  int16_t HeaderStatus = 0, PaletteStatus = 0, ShowStatus = 0;
  std::vector<int16_t> KitWorkBuffer;  // created at start-up, never used with size 0
  std::vector<int16_t> PictureHeader;  // 16 palette register values and the border value
};

extern PictureKit Kit;

// Status values.
constexpr int16_t KitOk = 0;
constexpr int16_t KitNoFile = -1;      // cannot be opened or read
constexpr int16_t KitBadFile = -2;     // not a readable 16-colour PCX picture, or cut short
constexpr int16_t KitBadDisplay = -3;  // a display type the kit does not know

// Checks the display the kit is set up for; status to KitAllocStatus and KitStatus.
void initPictureKit(int memoryKind, int displayType, int width, int height);
// Shows the picture file (no directory: the current one) on the page.
void showPicture(const std::string& pictureFile, int loadPage);
