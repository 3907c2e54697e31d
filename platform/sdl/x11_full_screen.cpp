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

namespace {

// The X11 window of an SDL window; 0 on another video driver.
Window x11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return 0;
  return system.info.x11.window;
}

// One of the window manager's requests (EWMH) about a window, or about the root.
void askWindowManager(Display* x, Window window, const char* request, long first, long second) {
  XEvent ask{};
  ask.xclient.type = ClientMessage;
  ask.xclient.window = window;
  ask.xclient.message_type = XInternAtom(x, request, False);
  ask.xclient.format = 32;
  ask.xclient.data.l[0] = first;
  ask.xclient.data.l[1] = second;
  XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
}

constexpr long EveryDesktop = 0xFFFFFFFF;
constexpr long AskedByTheProgram = 1, AskedByAPager = 2;  // a pager's requests are not refused

}  // namespace

void x11ShowOnEveryDesktop(SDL_Window* window) {
  const Window own = x11WindowOf(window);
  Display* x = own != 0 ? XOpenDisplay(nullptr) : nullptr;
  if (x == nullptr) return;
  askWindowManager(x, own, "_NET_WM_DESKTOP", EveryDesktop, AskedByTheProgram);
  XCloseDisplay(x);  // which sends the request
}

bool x11TakeTheScreenBack(SDL_Window* window) {
  const Window own = x11WindowOf(window);
  Display* x = own != 0 ? XOpenDisplay(nullptr) : nullptr;
  if (x == nullptr) return own != 0;
  const Window root = DefaultRootWindow(x);
  askWindowManager(x, root, "_NET_SHOWING_DESKTOP", 0, 0);
  // fluxbox keeps a window hidden that was sent away and then put on every desktop: it comes to
  // the desktop shown first.
  if (const auto shown = property(x, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, 1); !shown.empty())
    askWindowManager(x, own, "_NET_WM_DESKTOP", long(shown[0]), AskedByAPager);
  askWindowManager(x, own, "_NET_WM_DESKTOP", EveryDesktop, AskedByAPager);
  XMapRaised(x, own);
  askWindowManager(x, own, "_NET_ACTIVE_WINDOW", AskedByAPager, CurrentTime);
  XCloseDisplay(x);
  return true;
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
