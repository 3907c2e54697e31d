// SPDX-License-Identifier: GPL-3.0-or-later
// Events pushed onto SDL's queue in the shape the X11 driver delivers them: a key press is a
// key-down event followed by its text, a button event carries the pointer's window position, a
// touch comes with the mouse events SDL makes up from it.
#include "platform/sdl/scripted_input.h"

#include <cstdlib>

#include "platform/presenting/key_map.h"

namespace platform {

namespace {

void push(SDL_Event event) { SDL_PushEvent(&event); }

Uint16 sdlModifiers(uint16_t m) {
  return Uint16((m & ModShift ? KMOD_LSHIFT : 0) | (m & ModCtrl ? KMOD_LCTRL : 0) | (m & ModAlt ? KMOD_LALT : 0) |
                (m & ModNumLock ? KMOD_NUM : 0) | (m & ModCapsLock ? KMOD_CAPS : 0));
}

void queueKey(Uint32 type, uint16_t position, uint32_t layoutCharacter, uint16_t modifiers) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  const auto scancode = SDL_Scancode(position);
  const SDL_Keycode sym = layoutCharacter != 0 ? SDL_Keycode(layoutCharacter) : SDL_SCANCODE_TO_KEYCODE(scancode);
  event.key.keysym = {scancode, sym, sdlModifiers(modifiers), 0};
  push(event);
}

}  // namespace

void useWindowlessDrivers(const char* audioDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audioDriver, 1);
}

void writeDiskSoundTo(const char* file) { setenv("SDL_DISKAUDIOFILE", file, 1); }

void queueKeyPress(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers, const char* typed) {
  queueKey(SDL_KEYDOWN, position, layoutCharacter, modifiers);
  if (typed == nullptr) return;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, typed, sizeof text.text.text);
  push(text);
}

void queueKeyRelease(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers) {
  queueKey(SDL_KEYUP, position, layoutCharacter, modifiers);
}

void queuePointer(int windowX, int windowY) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = windowX;
  event.motion.y = windowY;
  push(event);
}

void queueButton(int button, bool down, int windowX, int windowY) {
  static const Uint8 buttons[3] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = buttons[button % 3];
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = windowX;
  event.button.y = windowY;
  push(event);
}

void queueTouch(const SdlBackend& desktop, Touch touch, int finger, int windowX, int windowY, bool firstFinger) {
  // SDL makes up a pointer move, then a button event, before it posts the touch itself; only
  // for the first finger on the screen.
  if (firstFinger) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.x = windowX;
    motion.motion.y = windowY;
    push(motion);
  }
  if (firstFinger && touch != Touch::Move) {
    SDL_Event button{};
    button.type = touch == Touch::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.which = SDL_TOUCH_MOUSEID;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = windowX;
    button.button.y = windowY;
    push(button);
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(desktop.window(), &width, &height);
  SDL_Event event{};
  event.type = touch == Touch::Down ? SDL_FINGERDOWN : touch == Touch::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = (float(windowX) + 0.5f) / float(width);
  event.tfinger.y = (float(windowY) + 0.5f) / float(height);
  event.tfinger.windowID = SDL_GetWindowID(desktop.window());
  push(event);
}

void queueWindowClose(const SdlBackend& desktop) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  event.window.windowID = SDL_GetWindowID(desktop.window());
  push(event);
}

void queueQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  push(event);
}

void dropQueuedInput() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

bool inputQueued() { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

uint32_t windowPixel(const SdlBackend& desktop, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(desktop.window());
  if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0xFFFFFFFF;
  uint32_t pixel = 0;
  SDL_ConvertPixels(
      1, 1, surface->format->format,
      static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
      surface->pitch, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

bool windowIsFullScreen(const SdlBackend& desktop) {
  return SDL_GetWindowFlags(desktop.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace platform
