// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend's X errors, on a real X server: once the window library has ended, as it
// does when the program ends, a message to a window that has gone (its own late wake-up call)
// still never ends the program, and any other X error still does.
#include <gtest/gtest.h>

#include <cstdlib>

// Last: its macros (None, Bool) would rename the test library's own.
#include <X11/Xlib.h>

// The backend opened in a window and closed again, as a program's run does (x_errors_backend.cpp:
// the program's Display and the window system's are two types of one name).
void RunAndEndTheBackend();

namespace {

// A window the server never made.
constexpr Window GoneWindow = 0x1fffffff;

void SendToAGoneWindow(Display* x) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.format = 32;
  XSendEvent(x, GoneWindow, False, 0, &message);
}

}  // namespace

TEST(XErrors, AMessageToAGoneWindowAfterTheWindowLibraryEndedIsForgiven) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the test's script starts an X server";
  EXPECT_EXIT(
      {
        RunAndEndTheBackend();
        Display* x = XOpenDisplay(nullptr);
        if (x == nullptr) std::exit(4);
        SendToAGoneWindow(x);
        XCloseDisplay(x);  // which learns of the error
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(XErrors, AnyOtherXErrorStillEndsTheProgram) {
  EXPECT_EXIT(
      {
        RunAndEndTheBackend();
        Display* x = XOpenDisplay(nullptr);
        if (x == nullptr) std::exit(4);
        XMapWindow(x, GoneWindow);
        XCloseDisplay(x);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "BadWindow");
}
