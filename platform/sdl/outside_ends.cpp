// SPDX-License-Identifier: GPL-3.0-or-later
// Ending signals and a lost window system, noted for the backend. Changed: a hang-up (a closed
// terminal, a log-out), an interrupt, a quit, a terminate and the X server going away each used
// to end the program where it stood, or by the window library's own handler: the picture was lost.
#include "platform/sdl/outside_ends.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace platform {

namespace {

constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
struct sigaction before[std::size(EndingSignals)];
bool watching = false;

volatile std::sig_atomic_t endingSignal = 0;
volatile std::sig_atomic_t connectionLost = 0;

void noteSignal(int signal) { endingSignal = signal; }

// Xlib calls this when the connection breaks, and would end the program after it. The exit
// handler below lets it return instead; Xlib's later calls on the dead connection do nothing.
int noteLostConnection(Display*) {
  if (connectionLost == 0) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "zinnaby: the connection to the display DISPLAY=%s is lost\n", display ? display : "");
  }
  connectionLost = 1;
  return 0;
}

void carryOnToTheEnd(Display*, void*) {}

}  // namespace

void watchEndingSignals() {
  endingSignal = 0;
  connectionLost = 0;
  struct sigaction note {};
  note.sa_handler = noteSignal;
  sigemptyset(&note.sa_mask);
  note.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(EndingSignals); ++i) sigaction(EndingSignals[i], &note, &before[i]);
  watching = true;
}

void watchWindowSystem(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XSetIOErrorHandler(noteLostConnection);
  XSetIOErrorExitHandler(info.info.x11.display, carryOnToTheEnd, nullptr);
}

void stopWatchingEndingSignals() {
  if (!watching) return;
  for (size_t i = 0; i < std::size(EndingSignals); ++i) sigaction(EndingSignals[i], &before[i], nullptr);
  watching = false;
}

bool windowSystemLost() { return connectionLost != 0; }

std::optional<int> outsideEnd() {
  if (endingSignal != 0) return 128 + int(endingSignal);
  if (connectionLost != 0) return 1;
  return std::nullopt;
}

}  // namespace platform
