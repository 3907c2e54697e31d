// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager asked on a connection of its own to $DISPLAY: whether it honours full screen,
// checked before the window exists so that the window is created the right way at once and nobody
// waits for an answer; the kiosk's window on every desktop; and the X errors forgiven.
#include "platform/sdl/x11_full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// A property of 32-bit values, empty when the window or the property is missing.
std::vector<unsigned long> property(Display* x, Window window, const char* name, Atom type, long length) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, length, False, type, &actualType, &format, &count,
                     &after, &data);
  std::vector<unsigned long> values;
  if (data != nullptr && format == 32) {
    const auto* first = reinterpret_cast<const unsigned long*>(data);
    values.assign(first, first + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

}  // namespace

bool x11HonoursFullScreen() {
  Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return false;
  // A window manager that has gone leaves its check window named on the root: the window must
  // still exist and name itself. Asking a window that is gone is an error to ignore here.
  auto* oldHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const Window root = DefaultRootWindow(x);
  const auto check = property(x, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  const auto self = check.empty() ? check : property(x, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  bool honours = !self.empty() && self[0] == check[0];
  if (honours) {
    const auto supported = property(x, root, "_NET_SUPPORTED", XA_ATOM, 4096);
    honours = std::count(supported.begin(), supported.end(), XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False)) > 0;
  }
  XSync(x, False);
  XSetErrorHandler(oldHandler);
  XCloseDisplay(x);
  return honours;
}

void x11ShowOnEveryDesktop(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
  Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return;
  XEvent ask{};
  ask.xclient.type = ClientMessage;
  ask.xclient.window = system.info.x11.window;
  ask.xclient.message_type = XInternAtom(x, "_NET_WM_DESKTOP", False);
  ask.xclient.format = 32;
  ask.xclient.data.l[0] = 0xFFFFFFFF;  // every desktop
  ask.xclient.data.l[1] = 1;           // asked by the program itself
  XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
  XCloseDisplay(x);  // which sends the request
}

namespace {

XErrorHandler errorsBefore = nullptr;

// The window library wakes its own event wait with a message to the window on a second connection;
// one sent as the window closes can reach the server after the window has gone, and the default
// handler would end the program with status 1 for it. Every other error goes on as before.
int forgiveMessagesToGoneWindows(Display* x, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return errorsBefore != nullptr ? errorsBefore(x, error) : 0;
}

}  // namespace

void x11ForgiveMessagesToGoneWindows() {
  if (errorsBefore == nullptr) errorsBefore = XSetErrorHandler(forgiveMessagesToGoneWindows);
}

}  // namespace platform
