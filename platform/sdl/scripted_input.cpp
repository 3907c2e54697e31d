// Events pushed onto SDL's queue in the shape the X11 driver delivers them: a key press is a
// key-down event followed by its text, a button event carries the pointer's window position.
#include "platform/sdl/scripted_input.h"

#include <cstdlib>

#include "platform/key_map.h"

namespace {

void push(SDL_Event event) { SDL_PushEvent(&event); }

Uint16 sdlModifiers(uint16_t m) {
  return Uint16((m & ModShift ? KMOD_LSHIFT : 0) | (m & ModCtrl ? KMOD_LCTRL : 0) | (m & ModAlt ? KMOD_LALT : 0) |
                (m & ModNumLock ? KMOD_NUM : 0) | (m & ModCapsLock ? KMOD_CAPS : 0));
}

}  // namespace

void useWindowlessDrivers(const char* audioDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audioDriver, 1);
}

void queueKeyPress(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers, const char* typed) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  const auto scancode = SDL_Scancode(position);
  const SDL_Keycode sym = layoutCharacter != 0 ? SDL_Keycode(layoutCharacter) : SDL_SCANCODE_TO_KEYCODE(scancode);
  event.key.keysym = {scancode, sym, sdlModifiers(modifiers), 0};
  push(event);
  if (typed == nullptr) return;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, typed, sizeof text.text.text);
  push(text);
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

uint32_t windowPixel(const SdlBackend& desktop, int x, int y) {
  uint32_t pixel = 0;
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(SDL_GetRenderer(desktop.window()), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

bool windowIsFullScreen(const SdlBackend& desktop) {
  return SDL_GetWindowFlags(desktop.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}
