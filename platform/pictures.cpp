// SPDX-License-Identifier: GPL-3.0-or-later
// The picture kit's display sequence: work buffer, display type, mode, header palette, palette,
// picture. A missing or damaged file leaves the page as it was; the palette changes only when
// the header could be read. Changed: such a file is named on standard error, once, with what is
// wrong with it; it used to leave a black or bare screen without a word.
#include "platform/pictures.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/display.h"
#include "platform/formats/pcx.h"
#include "platform/machine.h"
#include "platform/regular_file.h"

using namespace platform;

PictureKit Kit;

namespace {

constexpr int EgaDisplay = 5;

// The bytes of a picture file, read into memory (a regular file only: a FIFO or a device fails
// at once, like a missing file), up to a size far beyond any picture the screen can show.
class PictureBytes {
 public:
  explicit PictureBytes(const std::string& name) {
    backend().awaitPicture(name);
    const RegularFileRead read =
        ReadRegularFile(name, bytes_, [](const std::string& bytes) { return bytes.size() < MostBytes; });
    if (read.outcome == RegularFileRead::NotRegular) fault_ = "is not a regular file";
    if (read.outcome == RegularFileRead::Failed) fault_ = "cannot be read: " + read.error;
    if (bytes_.size() > MostBytes) bytes_.resize(MostBytes);
  }
  bool opened() const { return fault_.empty(); }
  const std::string& fault() const { return fault_; }  // why it could not be read
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(bytes_.data()); }
  size_t size() const { return bytes_.size(); }

 private:
  static constexpr size_t MostBytes = 16 << 20;
  std::string fault_;
  std::string bytes_;
};

int16_t setStatus(int16_t& field, int16_t status) {
  field = status;
  Kit.KitStatus = status;
  return status;
}

// The EGA register value of a palette triple: bit 6 of a component gives its 1/3 intensity,
// bit 3 its 2/3 intensity.
int16_t egaRegister(const uint8_t* rgb) {
  int16_t value = 0;
  for (int c = 0; c < 3; ++c) {
    const int shift = 2 - c;  // red is bit 2 (and 5), green 1 (4), blue 0 (3)
    if (rgb[c] & 0x08) value |= int16_t(1 << shift);
    if (rgb[c] & 0x40) value |= int16_t(1 << (shift + 3));
  }
  return value;
}

int16_t readHeaderPalette(const PictureBytes& file) {
  if (!file.opened() || file.size() < 64) return KitNoFile;
  if (Kit.PictureHeader.size() < 17) Kit.PictureHeader.assign(401, 0);
  for (int c = 0; c < 16; ++c) Kit.PictureHeader[c] = egaRegister(file.data() + 16 + 3 * c);
  Kit.PictureHeader[16] = 0;
  return KitOk;
}

// Each picture that cannot be shown is told once: a letter's picture is shown again and again.
void tellFault(const std::string& name, const std::string& fault) {
  static std::set<std::string> told;
  if (told.insert(name).second) std::fprintf(stderr, "zinnaby: the picture %s %s\n", name.c_str(), fault.c_str());
}

int16_t displayFile(const std::string& name, const PictureBytes& file, int page) {
  if (!file.opened()) {
    tellFault(name, file.fault());
    return KitNoFile;
  }
  std::string fault;
  const auto picture = decodePcx(file.data(), file.size(), ScreenWidth, ScreenHeight, &fault);
  if (!picture) {
    tellFault(name, fault);
    return KitBadFile;
  }
  for (int y = 0; y < picture->shownHeight; ++y)
    std::copy_n(picture->pixels.data() + size_t(y) * picture->shownWidth, picture->shownWidth,
                display.pages[page].data() + y * ScreenWidth);
  if (page == display.visiblePage) ++display.visibleChanges;
  noteWork();
  return KitOk;
}

}  // namespace

// The kit decodes straight into the page, so it needs no off-screen buffer of its own.
void initPictureKit(int memoryKind, int displayType, int width, int height) {
  stepBoundary();
  const bool known = memoryKind == 1 && displayType == EgaDisplay && width == ScreenWidth && height == ScreenHeight;
  setStatus(Kit.KitAllocStatus, known ? KitOk : KitBadDisplay);
}

void showPicture(const std::string& pictureFile, int loadPage) {
  screenStep();
  if (loadPage < 0 || loadPage > 1) callingError("showPicture", "page is not 0 or 1");
  setStatus(Kit.BufferStatus, KitOk);  // size 0: the kit reads through a buffer of its own
  if (setStatus(Kit.DisplayStatus, Kit.DisplayType == EgaDisplay ? KitOk : KitBadDisplay) != KitOk) return;
  if (!display.graphicsMode) initScreen();
  setStatus(Kit.ModeStatus, KitOk);
  const PictureBytes file(pictureFile);
  if (setStatus(Kit.HeaderStatus, readHeaderPalette(file)) == KitOk) {
    for (int c = 0; c < 16; ++c) display.paletteRegisters[c] = uint8_t(Kit.PictureHeader[c] & 0x3F);
    ++display.visibleChanges;
    setStatus(Kit.PaletteStatus, KitOk);
  }
  setStatus(Kit.ShowStatus, displayFile(pictureFile, file, loadPage));
}
