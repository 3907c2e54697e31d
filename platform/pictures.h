// The picture kit: shows a PCX picture file at (0,0) of a page and sets the palette from it.
// Each step leaves its status (0 success, negative failure) in its field and in KitStatus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PictureKit {
  int16_t DisplayType = 0;
  int16_t KitStatus = 0;
  int16_t KitAllocStatus = 0;
  uintptr_t KitScreenBuffer = 0;
  int16_t KitBufferSize = 0;
  int16_t BufferStatus = 0, DisplayStatus = 0, ModeStatus = 0;
  int16_t HeaderStatus = 0, PaletteStatus = 0, ShowStatus = 0;
  std::vector<int16_t> KitWorkBuffer;  // handed to the kit, never used with size 0
  std::vector<int16_t> PictureHeader;  // 16 palette register values and the border value
};

extern PictureKit Kit;

// Status values.
constexpr int16_t KitOk = 0;
constexpr int16_t KitNoFile = -1;      // cannot be opened or read
constexpr int16_t KitBadFile = -2;     // not a readable 16-colour PCX picture, or cut short
constexpr int16_t KitBadDisplay = -3;  // a display type the kit does not know

// Reserves the kit's off-screen buffer; status to KitAllocStatus and KitStatus.
void initPictureKit(int memoryKind, int displayType, int width, int height);
// Shows the picture file (no directory: the current one) on the page.
void showPicture(const std::string& pictureFile, int loadPage);
