// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver model behind the standard driver functions: visibility level, position held
// to ranges, and per-button release counts with the position of the last release.
#include "platform/mouse.h"

#include <algorithm>

#include "platform/machine.h"
#include "platform/mouse_machine.h"
#include "platform/pointer_play_machine.h"

using namespace platform;

MouseRegisters Mouse;
MouseDriver platform::mouseDriver;

namespace {

bool keepingReleases = false;

void clampPointer() {
  mouseDriver.x = std::clamp(mouseDriver.x, mouseDriver.minX, mouseDriver.maxX);
  mouseDriver.y = std::clamp(mouseDriver.y, mouseDriver.minY, mouseDriver.maxY);
}

void setRange(int& low, int& high, int a, int b) {
  low = std::min(a, b);
  high = std::max(a, b);
  clampPointer();
}

void answer(int function, int buttons, int x, int y) {
  Mouse.MouseFunction = int16_t(function);
  Mouse.MouseButtons = int16_t(buttons);
  Mouse.MouseX = int16_t(x);
  Mouse.MouseY = int16_t(y);
}

}  // namespace

void platform::resetMouse(bool driverPresent) {
  mouseDriver = MouseDriver{};
  mouseDriver.present = driverPresent;
  Mouse = MouseRegisters{};
  keepingReleases = false;
}

void platform::keepEachRelease(bool keep) { keepingReleases = keep; }

bool platform::keptClickWaiting() { return keepingReleases && !mouseDriver.keptReleases.empty(); }

void platform::pointerMoved(int x, int y, Pointing by) {
  mouseDriver.x = x;
  mouseDriver.y = y;
  mouseDriver.byFinger = by == Pointing::Finger;
  clampPointer();
}

// Added (scan): every button is the switch, a left click.
void platform::buttonPressed(int button, Pointing by) {
  mouseDriver.buttons |= 1 << switchButton(button);
  mouseDriver.byFinger = by == Pointing::Finger;
}

void platform::buttonReleased(int button, Pointing by) {
  button = switchButton(button);
  if (!(mouseDriver.buttons & (1 << button))) return;
  mouseDriver.buttons &= ~(1 << button);
  ++mouseDriver.releases[button];
  mouseDriver.releaseX[button] = mouseDriver.x;
  mouseDriver.releaseY[button] = mouseDriver.y;
  if (button != 0) return;
  if (by == Pointing::Finger) ++mouseDriver.fingerReleases;
  if (keepingReleases) mouseDriver.keptReleases.push_back({mouseDriver.x, mouseDriver.y, by});
}

void mouseCall() {
  stepBoundary();
  MouseDriver& d = mouseDriver;
  if (!d.present) return;  // no driver: the registers keep what the caller set
  switch (Mouse.MouseFunction) {
    case 0:
      d = MouseDriver{};
      answer(-1, 2, Mouse.MouseX, Mouse.MouseY);
      break;
    case 1:
      if (d.level < 0) ++d.level;
      break;
    case 2: --d.level; break;
    case 3: answer(3, d.buttons, d.x, d.y); break;
    case 4:
      d.x = Mouse.MouseX;
      d.y = Mouse.MouseY;
      clampPointer();
      break;
    case 6: {
      const int b = std::clamp<int>(Mouse.MouseButtons, 0, 2);
      if (b == 0 && !d.keptReleases.empty()) {
        // Added (keep-clicks): each release is a click of its own, at the place it was made.
        const MouseDriver::Place place = d.keptReleases.front();
        d.keptReleases.pop_front();
        --d.releases[0];
        if (place.by == Pointing::Finger) --d.fingerReleases;
        answer(d.buttons, 1, place.x, place.y);
        noteInputTaken();
        clickTaken();
        break;
      }
      const int count = d.releases[b];
      d.releases[b] = 0;
      if (b == 0) d.fingerReleases = 0;
      answer(d.buttons, count, d.releaseX[b], d.releaseY[b]);
      if (count == 0) {
        noteEmptyPoll(Poll::Buttons);
      } else if (b == 0) {
        noteInputTaken();
        clickTaken();
      }
      break;
    }
    case 7: setRange(d.minX, d.maxX, Mouse.MouseX, Mouse.MouseY); break;
    case 8: setRange(d.minY, d.maxY, Mouse.MouseX, Mouse.MouseY); break;
    default: callingError("mouseCall", "driver function " + std::to_string(Mouse.MouseFunction) + " is not supported");
  }
}

void mouseReset() {
  Mouse.MouseFunction = 0;
  if (!mouseDriver.present) {
    stepBoundary();
    return;  // no driver answers: MouseFunction stays 0
  }
  mouseCall();
}

void mouseShow() {
  Mouse.MouseFunction = 1;
  mouseCall();
}

void mouseHide() {
  Mouse.MouseFunction = 2;
  mouseCall();
}

void mouseStatus() {
  Mouse.MouseFunction = 3;
  mouseCall();
}

void mouseSetPosition() {
  Mouse.MouseFunction = 4;
  Mouse.MouseX = 320;
  Mouse.MouseY = 175;
  mouseCall();
}

void mouseReleaseCount() {
  Mouse.MouseFunction = 6;
  Mouse.MouseButtons = 0;
  mouseCall();
}

bool clickWaiting() {
  stepBoundary();
  return mouseDriver.present && mouseDriver.releases[0] > 0;
}

// Added (touch): a finger has no key to press, so its tap answers the waits a key ends.
bool answerTaken(bool clicksToo) {
  stepBoundary();
  if (!mouseDriver.present || mouseDriver.releases[0] == 0) return false;
  if (!clicksToo && mouseDriver.fingerReleases == 0) return false;
  mouseReleaseCount();
  return true;
}

void mouseRangeX() {
  Mouse.MouseFunction = 7;
  Mouse.MouseX = 1;
  Mouse.MouseY = 638;
  mouseCall();
}

void mouseRangeY() {
  Mouse.MouseFunction = 8;
  Mouse.MouseX = 1;
  Mouse.MouseY = 348;
  mouseCall();
}
