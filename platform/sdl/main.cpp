// The desktop program: opens the window on the desktop backend, runs the program on it, and
// shuts the window and sound down when the program has ended.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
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

int main() {
  int exitCode = 0;
  {
    SdlBackend desktop;
    std::string error;
    if (!desktop.open(optionsFromEnvironment(), error)) {
      std::fprintf(stderr, "zinnaby: cannot open the window: %s\n", error.c_str());
      return 1;
    }
    installBackend(desktop);
    resetMachine();
    exitCode = RunProgram();
  }  // the backend closes the window and the speaker and shuts SDL down here
  return exitCode;
}
