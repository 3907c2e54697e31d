// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend's whole life in a window, for the X error tests.
#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_backend.h"

using namespace platform;

void RunAndEndTheBackend() {
  SdlBackend desktop;
  DesktopOptions options;
  options.fullScreen = false;
  std::string error;
  if (!desktop.open(options, error)) std::exit(3);
}
