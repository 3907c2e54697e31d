// The picture kit's display sequence: work buffer, display type, mode, header palette, palette,
// picture. A missing or damaged file leaves the page as it was; the palette changes only when
// the header could be read.
#include "platform/pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/display.h"
#include "platform/formats/pcx.h"
#include "platform/machine.h"

PictureKit Kit;

namespace {

constexpr int EgaDisplay = 5;

// The bytes of a picture file, read into memory: nothing is mapped, so a file that shrinks or
// changes while it is read gives fewer or other bytes (a failed picture), never a fault. Only a
// regular file is read; a FIFO or a device fails at once, like a missing file.
class PictureBytes {
 public:
  explicit PictureBytes(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) opened_ = readAll(fd);
    ::close(fd);
  }
  bool opened() const { return opened_; }
  const uint8_t* data() const { return bytes_.data(); }
  size_t size() const { return bytes_.size(); }

 private:
  // Reads to the end of the file, up to a size far beyond any picture the screen can show.
  bool readAll(int fd) {
    while (bytes_.size() < MostBytes) {
      const size_t old = bytes_.size();
      bytes_.resize(std::min(MostBytes, old + ReadChunk));
      const ssize_t n = ::read(fd, bytes_.data() + old, bytes_.size() - old);
      bytes_.resize(old + size_t(std::max<ssize_t>(n, 0)));
      if (n == 0) return true;
      if (n < 0 && errno != EINTR) return false;  // a read error (a pulled stick): cannot be read
    }
    return true;
  }

  static constexpr size_t MostBytes = 16 << 20;
  static constexpr size_t ReadChunk = 64 * 1024;
  bool opened_ = false;
  std::vector<uint8_t> bytes_;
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

int16_t displayFile(const PictureBytes& file, int page) {
  if (!file.opened()) return KitNoFile;
  const auto picture = decodePcx(file.data(), file.size(), ScreenWidth, ScreenHeight);
  if (!picture) return KitBadFile;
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
  setStatus(Kit.ShowStatus, displayFile(file, loadPage));
}
