// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's key presses as the PC keyboard reports them: the position from
// KeyboardEvent.code, the character from what the layout typed, the locks from the page, and
// which presses stay the browser's own.
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include "platform/presenting/key_map.h"

using namespace platform;

namespace {

constexpr uint16_t Shift = ModShift, Ctrl = ModCtrl, Alt = ModAlt, Num = ModNumLock, Caps = ModCapsLock;

TEST(WebKeys, PressesBecomePcKeys) {
  struct Case {
    const char *code, *key;
    uint16_t modifiers;
    uint8_t scan;
    bool extended;
    uint8_t flags, character;
  } cases[] = {
      {"KeyA", "a", 0, 0x1E, false, 0, 'a'},
      {"KeyA", "A", Shift, 0x1E, false, 3, 'A'},
      {"KeyA", "A", Caps, 0x1E, false, 64, 'A'},
      {"KeyA", "a", Ctrl, 0x1E, false, 4, 1},
      {"KeyQ", "a", 0, 0x10, false, 0, 'a'},  // a French layout: the key where Q sits types a
      {"KeyZ", "y", 0, 0x2C, false, 0, 'y'},  // a German one
      {"Digit1", "!", Shift, 0x02, false, 3, '!'},
      {"Digit0", "0", 0, 0x0B, false, 0, '0'},
      {"Space", " ", 0, 0x39, false, 0, ' '},
      {"Escape", "Escape", 0, 0x01, false, 0, 27},
      {"Enter", "Enter", 0, 0x1C, false, 0, 13},
      {"NumpadEnter", "Enter", 0, 0x1C, true, 0, 13},
      {"Backspace", "Backspace", 0, 0x0E, false, 0, 8},
      {"F1", "F1", 0, 0x3B, false, 0, 0},
      {"F10", "F10", 0, 0x44, false, 0, 0},
      {"F12", "F12", 0, 0x58, false, 0, 0},
      {"ArrowLeft", "ArrowLeft", 0, 0x4B, true, 0, 0},
      {"ArrowRight", "ArrowRight", Num, 0x4D, true, 32, 0},
      // The keypad follows Num Lock, and Shift turns it round, as on a PC.
      {"Numpad4", "ArrowLeft", 0, 0x4B, false, 0, 0},
      {"Numpad4", "4", Num, 0x4B, false, 32, '4'},
      {"Numpad6", "ArrowRight", Num | Shift, 0x4D, false, 35, 0},
      {"Numpad0", "0", Num, 0x52, false, 32, '0'},
      {"NumpadDecimal", "Delete", 0, 0x53, false, 0, 0},
      {"IntlBackslash", "<", 0, 0x56, false, 0, '<'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.key);
    const auto pc = pcKeyOf({c.code, c.key, c.modifiers, false});
    ASSERT_TRUE(pc);
    EXPECT_EQ(pc->scanCode, c.scan);
    EXPECT_EQ(pc->extended, c.extended);
    EXPECT_EQ(pc->shiftFlags, c.flags);
    EXPECT_EQ(pc->character, c.character);
  }
}

TEST(WebKeys, KeysThePcDoesNotGet) {
  for (const BrowserKey key : std::initializer_list<BrowserKey>{
           {"F11", "F11", 0, false},  // the browser's full screen, as it is the window's on the desktop
           {"KeyC", "c", 0, true},    // Cmd+C
           {"ShiftLeft", "Shift", Shift, false},
           {"CapsLock", "CapsLock", Caps, false},
           {"MetaLeft", "Meta", 0, true},
           {"Lang1", "HangulMode", 0, false},
           {"", "Unidentified", 0, false},
           {"Numpad", "", 0, false},
           {"F13", "F13", 0, false},
       }) {
    SCOPED_TRACE(std::string(key.code));
    EXPECT_FALSE(pcKeyOf(key));
  }
}

TEST(WebKeys, TheBrowserKeepsItsShortcuts) {
  struct Case {
    BrowserKey key;
    bool keeps, fullScreen;
  } cases[] = {
      {{"F11", "F11", 0, false}, true, false},
      {{"F12", "F12", 0, false}, true, false},
      {{"KeyR", "r", Ctrl, false}, true, false},
      {{"KeyW", "w", 0, true}, true, false},
      {{"ArrowLeft", "ArrowLeft", Alt, false}, true, false},
      {{"Enter", "Enter", Alt, false}, false, true},  // full screen, as on the desktop
      {{"F1", "F1", 0, false}, false, false},
      {{"F5", "F5", 0, false}, false, false},
      {{"Tab", "Tab", 0, false}, false, false},
      {{"Space", " ", 0, false}, false, false},
      {{"ArrowDown", "ArrowDown", 0, false}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key.code));
    EXPECT_EQ(browserKeeps(c.key), c.keeps);
    EXPECT_EQ(isFullScreenKey(c.key), c.fullScreen);
  }
}

}  // namespace
