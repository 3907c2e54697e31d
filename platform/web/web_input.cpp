// SPDX-License-Identifier: GPL-3.0-or-later
// Keys go to the PC key map by their position, also those the page's Help and Sound buttons
// press; the mouse is followed over the whole window and pressed on the canvas; a finger on the
// canvas is a touch gesture. Touch events are
// cancelled, so the browser makes no mouse events of its own from them: a tap is never doubled.
#include "platform/web/web_input.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/mouse_machine.h"
#include "platform/pointer_play_machine.h"
#include "platform/presenting/key_map.h"
#include "platform/presenting/touch.h"
#include "platform/web/page.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_keys.h"

namespace platform {

namespace {

const char* const Canvas = "#screen";
TouchGesture touch;
WebBackend* listening = nullptr;  // the backend the page's buttons press their keys for

WebBackend& backendOf(void* userData) { return *static_cast<WebBackend*>(userData); }

uint16_t modifiersOf(const EmscriptenKeyboardEvent& e) {
  const int locks = pageLocks();
  return uint16_t((e.shiftKey ? ModShift : 0) | (e.ctrlKey ? ModCtrl : 0) | (e.altKey ? ModAlt : 0) |
                  (locks & 1 ? ModNumLock : 0) | (locks & 2 ? ModCapsLock : 0));
}

// Returns whether the browser's own use of the key is cancelled.
EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* e, void* userData) {
  const BrowserKey key{e->code, e->key, modifiersOf(*e), e->metaKey != 0};
  if (isFullScreenKey(key)) {
    if (!e->repeat) pageToggleFullScreen();
    return EM_TRUE;
  }
  if (const auto pc = pcKeyOf(key)) {
    keyPressed(*pc);
    backendOf(userData).inputArrived();
  }
  return browserKeeps(key) ? EM_FALSE : EM_TRUE;
}

int buttonOf(unsigned short domButton) { return domButton == 0 ? 0 : domButton == 2 ? 1 : domButton == 1 ? 2 : -1; }

// The pointer follows the mouse; a button's event, while scanning, leaves it on the ring.
void followPointer(WebBackend& backend, const EmscriptenMouseEvent& e, bool button) {
  int x = 0, y = 0;
  backend.toScreen(e.clientX, e.clientY, x, y);
  if (button)
    pointerAtButton(x, y);
  else
    pointerMoved(x, y);
  backend.inputArrived();
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* userData) {
  WebBackend& backend = backendOf(userData);
  followPointer(backend, *e, true);
  const int button = buttonOf(e->button);
  if (button < 0) return EM_FALSE;
  if (type != EMSCRIPTEN_EVENT_MOUSEDOWN) {
    buttonReleased(button);  // counts only a press that began on the canvas
    return EM_FALSE;
  }
  buttonPressed(button);
  return EM_TRUE;  // no text selection, no focus change
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* e, void* userData) {
  followPointer(backendOf(userData), *e, false);
  return EM_FALSE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* userData) {
  WebBackend& backend = backendOf(userData);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    int x = 0, y = 0;
    backend.toScreen(t.clientX, t.clientY, x, y);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: touch.start(t.identifier, x, y); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: touch.move(t.identifier, x, y); break;
      case EMSCRIPTEN_EVENT_TOUCHEND: touch.lift(t.identifier, x, y); break;
      default: touch.cancel(t.identifier); break;
    }
  }
  backend.inputArrived();
  return EM_TRUE;
}

EM_BOOL onWindowChange(int, const void*, void* userData) {
  backendOf(userData).windowChanged();
  return EM_FALSE;
}

EM_BOOL onResize(int type, const EmscriptenUiEvent* e, void* userData) { return onWindowChange(type, e, userData); }
EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* userData) {
  return onWindowChange(type, e, userData);
}
EM_BOOL onFullScreen(int type, const EmscriptenFullscreenChangeEvent* e, void* userData) {
  return onWindowChange(type, e, userData);
}

}  // namespace

void listenForInput(WebBackend& backend) {
  listening = &backend;
  void* b = &backend;
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, b, EM_FALSE, onKeyDown);
  emscripten_set_mousedown_callback(Canvas, b, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback(window, b, EM_FALSE, onMouse);
  emscripten_set_mousemove_callback(window, b, EM_FALSE, onMouseMove);
  emscripten_set_touchstart_callback(Canvas, b, EM_FALSE, onTouch);
  emscripten_set_touchmove_callback(Canvas, b, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(Canvas, b, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(Canvas, b, EM_FALSE, onTouch);
  emscripten_set_resize_callback(window, b, EM_FALSE, onResize);
  emscripten_set_visibilitychange_callback(b, EM_FALSE, onVisibility);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, b, EM_FALSE, onFullScreen);
}

// The page's Help and Sound buttons press F1 and F2, as the keys on a keyboard do.
extern "C" EMSCRIPTEN_KEEPALIVE void webPressKey(const char* code) {
  if (listening == nullptr) return;
  if (const auto pc = pcKeyOf(BrowserKey{code, code, 0, false})) {
    keyPressed(*pc);
    listening->inputArrived();
  }
}

}  // namespace platform
