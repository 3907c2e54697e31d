// The picture kit's display sequence: work buffer, display type, mode, header palette, palette,
// picture. A missing or damaged file leaves the page as it was; the palette changes only when
// the header could be read.
#include "platform/pictures.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/display.h"
#include "platform/machine.h"
#include "platform/pcx.h"

PictureKit Kit;

namespace {

constexpr int EgaDisplay = 5;

// A picture file mapped read-only; empty when it cannot be opened as a regular file.
class MappedFile {
 public:
  explicit MappedFile(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      opened_ = true;
      size_ = size_t(info.st_size);
      if (size_ > 0) {
        void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
          opened_ = false;
          size_ = 0;
        } else {
          data_ = static_cast<const uint8_t*>(p);
        }
      }
    }
    ::close(fd);
  }
  ~MappedFile() {
    if (data_) ::munmap(const_cast<uint8_t*>(data_), size_);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  bool opened() const { return opened_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  bool opened_ = false;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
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

int16_t readHeaderPalette(const MappedFile& file) {
  if (!file.opened() || file.size() < 64) return KitNoFile;
  if (Kit.PictureHeader.size() < 17) Kit.PictureHeader.assign(401, 0);
  for (int c = 0; c < 16; ++c) Kit.PictureHeader[c] = egaRegister(file.data() + 16 + 3 * c);
  Kit.PictureHeader[16] = 0;
  return KitOk;
}

int16_t displayFile(const MappedFile& file, int page) {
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
  stepBoundary();
  if (loadPage < 0 || loadPage > 1) callingError("showPicture", "page is not 0 or 1");
  setStatus(Kit.BufferStatus, KitOk);  // size 0: the kit reads through a buffer of its own
  if (setStatus(Kit.DisplayStatus, Kit.DisplayType == EgaDisplay ? KitOk : KitBadDisplay) != KitOk) return;
  if (!display.graphicsMode) initScreen();
  setStatus(Kit.ModeStatus, KitOk);
  const MappedFile file(pictureFile);
  if (setStatus(Kit.HeaderStatus, readHeaderPalette(file)) == KitOk) {
    for (int c = 0; c < 16; ++c) display.paletteRegisters[c] = uint8_t(Kit.PictureHeader[c] & 0x3F);
    ++display.visibleChanges;
    setStatus(Kit.PaletteStatus, KitOk);
  }
  setStatus(Kit.ShowStatus, displayFile(file, loadPage));
}
