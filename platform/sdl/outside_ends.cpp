// SPDX-License-Identifier: GPL-3.0-or-later
// Ending signals and a lost window system, noted for the backend. Changed: a hang-up (a closed
// terminal, a log-out), an interrupt, a quit, a terminate and the X server going away each used
// to end the program where it stood, or by the window library's own handler: the picture was lost.
#include "platform/sdl/outside_ends.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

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

// The wake-up's pipe: a byte written at one end makes the other readable, which ends the
// backend's rest. It stays open until the program ends, so a late write finds it.
int wakePipe[2] = {-1, -1};

void noteSignal(int signal) {
  endingSignal = signal;
  wakeTheWait();
}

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
  if (wakePipe[0] < 0) pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK);
  for (size_t i = 0; i < std::size(EndingSignals); ++i) sigaction(EndingSignals[i], &note, &before[i]);
  watching = true;
}

int watchWindowSystem(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  XSetIOErrorHandler(noteLostConnection);
  XSetIOErrorExitHandler(info.info.x11.display, carryOnToTheEnd, nullptr);
  return ConnectionNumber(info.info.x11.display);
}

void stopWatchingEndingSignals() {
  if (!watching) return;
  for (size_t i = 0; i < std::size(EndingSignals); ++i) sigaction(EndingSignals[i], &before[i], nullptr);
  watching = false;
}

void wakeTheWait() {
  if (wakePipe[1] < 0) return;
  const char wake = 0;
  [[maybe_unused]] const ssize_t written = write(wakePipe[1], &wake, 1);  // a full pipe wakes already
}

int wakeDescriptor() { return wakePipe[0]; }

void takeWakes() {
  char bytes[64];
  while (wakePipe[0] >= 0 && read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

bool windowSystemLost() { return connectionLost != 0; }

std::optional<int> outsideEnd() {
  if (endingSignal != 0) return 128 + int(endingSignal);
  if (connectionLost != 0) return 1;
  return std::nullopt;
}

}  // namespace platform
