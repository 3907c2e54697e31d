// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard queue and the hot-key trap: presses are matched when they happen, matched ones
// become pending handlers served in press order at step boundaries, the rest wait for readKey.
#include "platform/keyboard.h"

#include <array>
#include <deque>
#include <vector>

#include "platform/display.h"
#include "platform/keyboard_machine.h"
#include "platform/machine.h"
#include "platform/pointer_play_machine.h"

using namespace platform;

namespace {

constexpr int HotKeyCount = 25;
constexpr int TrappedCount = ScanStepSlot;  // the hot keys and the slots of keyboard play

struct HotKey {
  HotKeyHandler handler = nullptr;
  bool enabled = false;
  bool pending = false;
  bool held = false;                   // its handler is running
  int shiftFlags = -1, scanCode = -1;  // user keys only
};

struct QueuedKey {
  std::string text;
  bool endRequest = false;  // the Esc of a grown-up's end (a kiosk's own exit)
};

struct Keyboard {
  std::array<HotKey, TrappedCount + 1> keys{};  // 1-based
  std::vector<int> pendingOrder;                // pending keys in the order of their presses
  std::deque<QueuedKey> queue;
};

Keyboard keyboard;

int checkedKey(const char* operation, double n, int first) {
  const int k = roundHalfEven(n);
  if (k < first || k > HotKeyCount) callingError(operation, "hot key " + std::to_string(k) + " does not exist");
  return k;
}

// The hot key a press matches, or 0.
int matchHotKey(const PcKey& key) {
  const int flags = key.shiftFlags | (key.extended ? CursorBlockKey : 0);
  if (!key.extended && key.scanCode >= 0x3B && key.scanCode <= 0x44) return key.scanCode - 0x3B + 1;
  if (!key.extended) {
    switch (key.scanCode) {
      case 0x48: return 11;
      case 0x4B: return 12;
      case 0x4D: return 13;
      case 0x50: return 14;
    }
  }
  for (int k = 15; k <= HotKeyCount; ++k)
    if (keyboard.keys[k].scanCode == key.scanCode && keyboard.keys[k].shiftFlags == flags) return k;
  return 0;
}

}  // namespace

void platform::resetKeyboard() { keyboard = Keyboard{}; }

void platform::markKeyPending(int k) {
  HotKey& hot = keyboard.keys[k];
  if (!hot.enabled || hot.pending) return;
  hot.pending = true;
  keyboard.pendingOrder.push_back(k);
}

void platform::trapKey(int slot, HotKeyHandler handler) {
  keyboard.keys[slot].handler = handler;
  keyboard.keys[slot].enabled = true;
}

void platform::keyPressed(const PcKey& key) {
  const int k = matchHotKey(key);
  if (k != 0 && keyboard.keys[k].enabled) {
    markKeyPending(k);
    return;
  }
  if (playKeyPressed(key)) return;  // Added (keyboard-play, scan): Tab's steps, the clicks of Space and Enter
  if (key.character != 0)
    keyboard.queue.push_back({std::string(1, char(key.character))});
  else
    keyboard.queue.push_back({std::string{'\0', char(key.scanCode)}});
}

bool platform::keyWaiting() { return !keyboard.queue.empty(); }

void platform::queueEndRequest() { keyboard.queue.push_back({"\x1b", true}); }

std::string readKey() {
  stepBoundary();
  if (keyboard.queue.empty()) {
    noteEmptyPoll(Poll::Keys);
    return "";
  }
  QueuedKey key = std::move(keyboard.queue.front());
  keyboard.queue.pop_front();
  noteInputTaken(key.endRequest);
  return key.text;
}

void defineHotKey(double n, double shiftFlags, double scanCode) {
  stepBoundary();
  HotKey& hot = keyboard.keys[checkedKey("defineHotKey", n, 15)];
  hot.shiftFlags = roundHalfEven(shiftFlags);
  hot.scanCode = roundHalfEven(scanCode);
}

void onHotKey(double n, HotKeyHandler handler) {
  stepBoundary();
  keyboard.keys[checkedKey("onHotKey", n, 1)].handler = handler;
}

void enableHotKey(double n) {
  stepBoundary();
  keyboard.keys[checkedKey("enableHotKey", n, 1)].enabled = true;
}

void serviceHotKeys() { stepBoundary(); }

void platform::runPendingHotKeys() {
  // Changed: no handler runs while page 1 is active, where it would draw on the hidden page.
  if (display.activePage != 0) return;
  for (;;) {
    auto& order = keyboard.pendingOrder;
    auto next = order.begin();
    while (next != order.end() && keyboard.keys[*next].held) ++next;
    if (next == order.end()) return;
    HotKey& hot = keyboard.keys[*next];
    order.erase(next);
    hot.pending = false;
    if (hot.handler == nullptr) continue;
    hot.held = true;
    try {
      hot.handler();
    } catch (...) {
      hot.held = false;
      throw;
    }
    hot.held = false;
  }
}
