// The desktop program: opens the window on the desktop backend with the system's printers and
// the gallery folder, runs the program on it, and shuts the window and sound down when the
// program has ended.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/desktop/desktop_printer.h"
#include "platform/desktop/gallery_folder.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// ZINNABY_WINDOWED=1 starts in a window; ZINNABY_WINDOWED=WIDTHxHEIGHT also sets its size.
SdlBackend::Options optionsFromEnvironment() {
  SdlBackend::Options options;
  const char* windowed = std::getenv("ZINNABY_WINDOWED");
  if (windowed == nullptr || *windowed == 0 || std::string(windowed) == "0") return options;
  options.fullScreen = false;
  int width = 0, height = 0;
  if (std::sscanf(windowed, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
    options.windowWidth = width;
    options.windowHeight = height;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  bool keepGallery = true;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) != "--no-gallery") {
      std::fprintf(stderr, "usage: zinnaby [--no-gallery]\n");
      return 2;
    }
    keepGallery = false;  // no pictures kept, and no page saved when there is no printer
  }
  GalleryFolder gallery(GalleryFolder::fromEnvironment());
  int exitCode = 0;
  {
    SdlBackend desktop;
    std::string error;
    if (!desktop.open(optionsFromEnvironment(), error)) {
      std::fprintf(stderr, "zinnaby: cannot open the window: %s\n", error.c_str());
      return 1;
    }
    DesktopPrinterSettings printing;
    printing.gallery = keepGallery ? &gallery : nullptr;
    desktop.usePrinter(makeDesktopPrinter(printing));
    desktop.useGallery(keepGallery ? &gallery : nullptr);
    installBackend(desktop);
    resetMachine();
    exitCode = RunProgram();
  }  // the backend closes the window and the speaker, ends its printer's deliveries and shuts SDL down here
  return exitCode;
}
