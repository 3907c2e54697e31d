// SPDX-License-Identifier: GPL-3.0-or-later
// PC key presses from a desktop's keys: scan codes, the extended prefix, shift and lock flags,
// and the character a layout typed.
#include "platform/presenting/key_map.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

using namespace platform;

namespace {

struct KeyCase {
  const char* name;
  uint16_t position;
  uint32_t layoutCharacter;  // 0: a key without a character
  uint16_t modifiers;
  PcKey want;
};

TEST(KeyMap, PcKeysFromDesktopKeys) {
  constexpr uint16_t Num = ModNumLock, Caps = ModCapsLock, Shift = ModShift;
  const KeyCase cases[] = {
      {"a", KeyA, 'a', 0, {0x1E, false, 0, 'a'}},
      {"Shift b", KeyB, 'b', Shift, {0x30, false, ShiftLeft | ShiftRight, 'B'}},
      {"Caps b", KeyB, 'b', Caps, {0x30, false, CapsLockOn, 'B'}},
      {"Caps Shift b", KeyB, 'b', Caps | Shift, {0x30, false, CapsLockOn | 3, 'b'}},
      {"Ctrl c", KeyC, 'c', ModCtrl, {0x2E, false, CtrlKey, 3}},
      {"Alt x", KeyX, 'x', ModAlt, {0x2D, false, AltKey, 0}},
      {"a where a PC has q", KeyQ, 'a', 0, {0x10, false, 0, 'a'}},
      {"z", KeyZ, 'z', 0, {0x2C, false, 0, 'z'}},
      {"Shift 1", Key1, '1', Shift, {0x02, false, 3, '!'}},
      {"0", Key0, '0', 0, {0x0B, false, 0, '0'}},
      {"Shift ;", KeySemicolon, ';', Shift, {0x27, false, 3, ':'}},
      {"Esc", KeyEscape, 27, 0, {0x01, false, 0, 27}},
      {"Enter", KeyReturn, 13, 0, {0x1C, false, 0, 13}},
      {"Backspace", KeyBackspace, 8, 0, {0x0E, false, 0, 8}},
      {"Tab", KeyTab, 9, 0, {0x0F, false, 0, 9}},
      {"Shift Tab", KeyTab, 9, Shift, {0x0F, false, 3, 0}},
      {"Space", KeySpace, ' ', Num, {0x39, false, NumLockOn, ' '}},
      {"F1", KeyF1, 0, 0, {0x3B, false, 0, 0}},
      {"F10", KeyF10, 0, 0, {0x44, false, 0, 0}},
      {"cursor left", KeyLeft, 0, 0, {0x4B, true, 0, 0}},
      {"cursor right, Num Lock", KeyRight, 0, Num, {0x4D, true, NumLockOn, 0}},
      {"cursor up", KeyUp, 0, 0, {0x48, true, 0, 0}},
      {"Home", KeyHome, 0, 0, {0x47, true, 0, 0}},
      {"PgDn", KeyPageDown, 0, 0, {0x51, true, 0, 0}},
      {"Insert", KeyInsert, 0, 0, {0x52, true, 0, 0}},
      {"Delete", KeyDelete, 127, 0, {0x53, true, 0, 0}},
      {"keypad 4, Num Lock", Keypad4, 0, Num, {0x4B, false, NumLockOn, '4'}},
      {"keypad 6, Num Lock", Keypad6, 0, Num, {0x4D, false, NumLockOn, '6'}},
      {"keypad 4 as an arrow", Keypad4, 0, 0, {0x4B, false, 0, 0}},
      {"keypad 8 as an arrow", Keypad8, 0, 0, {0x48, false, 0, 0}},
      {"Shift keypad 2, Num Lock", Keypad2, 0, Num | Shift, {0x50, false, NumLockOn | 3, 0}},
      {"keypad 0, Num Lock", Keypad0, 0, Num, {0x52, false, NumLockOn, '0'}},
      {"keypad Enter", KeypadEnter, 0, 0, {0x1C, true, 0, 13}},
      {"keypad /", KeypadDivide, 0, 0, {0x35, true, 0, '/'}},
      {"keypad *", KeypadMultiply, 0, 0, {0x37, false, 0, '*'}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto key = pcKeyFor(c.position, c.layoutCharacter, c.modifiers);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->scanCode, c.want.scanCode);
    EXPECT_EQ(key->extended, c.want.extended);
    EXPECT_EQ(key->shiftFlags, c.want.shiftFlags);
    EXPECT_EQ(key->character, c.want.character);
  }
}

TEST(KeyMap, ShiftAndLockKeysAloneAreNoPresses) {
  for (uint16_t position : {KeyLeftShift, KeyRightCtrl, KeyLeftAlt, KeyCapsLock, KeyNumLock, KeyLeftGui})
    EXPECT_FALSE(pcKeyFor(position, 0, 0).has_value()) << position;
}

TEST(KeyMap, TypedTextGivesTheCharacterOfKeysThatType) {
  EXPECT_TRUE(takesTypedText(Key2, '2', ModShift));
  EXPECT_TRUE(takesTypedText(KeyMinus, 0xDF, 0));  // a layout's own letter
  EXPECT_FALSE(takesTypedText(KeyC, 'c', ModCtrl));
  EXPECT_FALSE(takesTypedText(Keypad4, 0, ModNumLock));
  EXPECT_FALSE(takesTypedText(KeyF1, 0, 0));
  EXPECT_FALSE(takesTypedText(KeyEscape, 27, 0));
  EXPECT_FALSE(takesTypedText(KeyReturn, 13, 0));

  PcKey key{0x03, false, 3, '@'};  // Shift 2 on a US keyboard
  applyTypedText(key, "\"");       // the layout typed a double quote
  EXPECT_EQ(key.character, '"');
  applyTypedText(key, "\xc3\xa9");  // not one PC character: the key keeps its own
  EXPECT_EQ(key.character, '"');
  applyTypedText(key, "ab");
  EXPECT_EQ(key.character, '"');
}

}  // namespace
