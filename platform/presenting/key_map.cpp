// SPDX-License-Identifier: GPL-3.0-or-later
// The scan code table of a PC keyboard by key position, and the characters its keys give
// under Shift, Ctrl, Caps Lock and Num Lock.
#include "platform/presenting/key_map.h"

#include <cstring>

#include "platform/keyboard.h"

namespace platform {

namespace {

struct ScanCode {
  uint8_t code;
  bool extended;
};

// Keys at their positions on the keyboard, whatever the layout.
std::optional<ScanCode> scanCodeFor(uint16_t s) {
  static const uint8_t letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (s >= KeyA && s <= KeyZ) return ScanCode{letters[s - KeyA], false};
  if (s >= Key1 && s <= Key0) return ScanCode{uint8_t(0x02 + (s - Key1)), false};
  if (s >= KeyF1 && s <= KeyF10) return ScanCode{uint8_t(0x3B + (s - KeyF1)), false};
  switch (s) {
    case KeyEscape: return ScanCode{0x01, false};
    case KeyMinus: return ScanCode{0x0C, false};
    case KeyEquals: return ScanCode{0x0D, false};
    case KeyBackspace: return ScanCode{0x0E, false};
    case KeyTab: return ScanCode{0x0F, false};
    case KeyLeftBracket: return ScanCode{0x1A, false};
    case KeyRightBracket: return ScanCode{0x1B, false};
    case KeyReturn: return ScanCode{0x1C, false};
    case KeySemicolon: return ScanCode{0x27, false};
    case KeyApostrophe: return ScanCode{0x28, false};
    case KeyGrave: return ScanCode{0x29, false};
    case KeyBackslash:
    case KeyNonUsHash: return ScanCode{0x2B, false};
    case KeyComma: return ScanCode{0x33, false};
    case KeyPeriod: return ScanCode{0x34, false};
    case KeySlash: return ScanCode{0x35, false};
    case KeySpace: return ScanCode{0x39, false};
    case KeyNonUsBackslash: return ScanCode{0x56, false};
    case KeyF11: return ScanCode{0x57, false};
    case KeyF12: return ScanCode{0x58, false};
    case KeypadMultiply: return ScanCode{0x37, false};
    case Keypad7: return ScanCode{0x47, false};
    case Keypad8: return ScanCode{0x48, false};
    case Keypad9: return ScanCode{0x49, false};
    case KeypadMinus: return ScanCode{0x4A, false};
    case Keypad4: return ScanCode{0x4B, false};
    case Keypad5: return ScanCode{0x4C, false};
    case Keypad6: return ScanCode{0x4D, false};
    case KeypadPlus: return ScanCode{0x4E, false};
    case Keypad1: return ScanCode{0x4F, false};
    case Keypad2: return ScanCode{0x50, false};
    case Keypad3: return ScanCode{0x51, false};
    case Keypad0: return ScanCode{0x52, false};
    case KeypadPeriod: return ScanCode{0x53, false};
    case KeypadEnter: return ScanCode{0x1C, true};
    case KeypadDivide: return ScanCode{0x35, true};
    case KeyHome: return ScanCode{0x47, true};
    case KeyUp: return ScanCode{0x48, true};
    case KeyPageUp: return ScanCode{0x49, true};
    case KeyLeft: return ScanCode{0x4B, true};
    case KeyRight: return ScanCode{0x4D, true};
    case KeyEnd: return ScanCode{0x4F, true};
    case KeyDown: return ScanCode{0x50, true};
    case KeyPageDown: return ScanCode{0x51, true};
    case KeyInsert: return ScanCode{0x52, true};
    case KeyDelete: return ScanCode{0x53, true};
    default: return std::nullopt;
  }
}

// What the unshifted keys of a US keyboard give with Shift, for when the system types nothing.
char shifted(char c) {
  static const char plain[] = "1234567890-=[];'`\\,./";
  static const char withShift[] = "!@#$%^&*()_+{}:\"~|<>?";
  const char* at = std::strchr(plain, c);
  return at != nullptr && c != 0 ? withShift[at - plain] : c;
}

uint8_t keypadCharacter(uint16_t s, bool digits) {
  switch (s) {
    case KeypadMultiply: return '*';
    case KeypadMinus: return '-';
    case KeypadPlus: return '+';
    case KeypadDivide: return '/';
    case KeypadEnter: return 13;
    case KeypadPeriod: return digits ? '.' : 0;
    case Keypad0: return digits ? '0' : 0;
    default: return digits ? uint8_t('1' + (s - Keypad1)) : 0;  // off: the keypad arrows
  }
}

bool onKeypad(uint16_t s) { return s >= KeypadDivide && s <= KeypadPeriod; }

uint8_t characterFor(uint16_t s, uint32_t keycode, uint16_t m) {
  const bool shift = m & ModShift, ctrl = m & ModCtrl, alt = m & ModAlt;
  // Num Lock with Shift gives the keypad arrows again, as on a PC.
  if (onKeypad(s)) return alt ? 0 : keypadCharacter(s, bool(m & ModNumLock) != shift);
  switch (s) {
    case KeyEscape: return 27;
    case KeyReturn: return 13;
    case KeyBackspace: return 8;
    case KeyTab: return shift || alt ? 0 : 9;
    default: break;
  }
  if (alt || keycode < 32 || keycode > 126) return 0;  // Alt combinations and keys without text
  if (keycode >= 'a' && keycode <= 'z') {
    if (ctrl) return uint8_t(keycode - 'a' + 1);
    const bool upper = shift != bool(m & ModCapsLock);
    return uint8_t(upper ? keycode - 'a' + 'A' : keycode);
  }
  if (ctrl) return 0;
  return uint8_t(shift ? shifted(char(keycode)) : char(keycode));
}

uint8_t shiftFlagsFor(uint16_t m) {
  uint8_t flags = 0;
  if (m & ModShift) flags |= ShiftRight | ShiftLeft;  // either Shift key, as the hot keys expect
  if (m & ModCtrl) flags |= CtrlKey;
  if (m & ModAlt) flags |= AltKey;
  if (m & ModNumLock) flags |= NumLockOn;
  if (m & ModCapsLock) flags |= CapsLockOn;
  return flags;
}

}  // namespace

std::optional<PcKey> pcKeyFor(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers) {
  const auto scan = scanCodeFor(position);
  if (!scan) return std::nullopt;
  return PcKey{scan->code, scan->extended, shiftFlagsFor(modifiers),
               characterFor(position, layoutCharacter, modifiers)};
}

bool takesTypedText(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers) {
  const bool typing = layoutCharacter >= 32 && layoutCharacter != 127;
  return typing && !onKeypad(position) && !(modifiers & (ModCtrl | ModAlt));
}

void applyTypedText(PcKey& key, const char* utf8) {
  if (utf8[0] >= 32 && utf8[0] <= 126 && utf8[1] == 0) key.character = uint8_t(utf8[0]);
}

}  // namespace platform
