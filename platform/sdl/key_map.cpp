// The scan code table of a PC keyboard by key position, and the characters its keys give
// under Shift, Ctrl, Caps Lock and Num Lock.
#include "platform/sdl/key_map.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/keyboard.h"

// SDL's scan codes are the USB HID usage numbers the positions are named by.
constexpr int Positions[][2] = {
    {KeyA, SDL_SCANCODE_A},
    {KeyB, SDL_SCANCODE_B},
    {KeyC, SDL_SCANCODE_C},
    {KeyQ, SDL_SCANCODE_Q},
    {KeyX, SDL_SCANCODE_X},
    {KeyZ, SDL_SCANCODE_Z},
    {Key1, SDL_SCANCODE_1},
    {Key2, SDL_SCANCODE_2},
    {Key0, SDL_SCANCODE_0},
    {KeyReturn, SDL_SCANCODE_RETURN},
    {KeyEscape, SDL_SCANCODE_ESCAPE},
    {KeyBackspace, SDL_SCANCODE_BACKSPACE},
    {KeyTab, SDL_SCANCODE_TAB},
    {KeySpace, SDL_SCANCODE_SPACE},
    {KeyMinus, SDL_SCANCODE_MINUS},
    {KeySemicolon, SDL_SCANCODE_SEMICOLON},
    {KeyCapsLock, SDL_SCANCODE_CAPSLOCK},
    {KeyF1, SDL_SCANCODE_F1},
    {KeyF10, SDL_SCANCODE_F10},
    {KeyF11, SDL_SCANCODE_F11},
    {KeyInsert, SDL_SCANCODE_INSERT},
    {KeyHome, SDL_SCANCODE_HOME},
    {KeyDelete, SDL_SCANCODE_DELETE},
    {KeyPageDown, SDL_SCANCODE_PAGEDOWN},
    {KeyRight, SDL_SCANCODE_RIGHT},
    {KeyLeft, SDL_SCANCODE_LEFT},
    {KeyUp, SDL_SCANCODE_UP},
    {KeyNumLock, SDL_SCANCODE_NUMLOCKCLEAR},
    {KeypadDivide, SDL_SCANCODE_KP_DIVIDE},
    {KeypadMultiply, SDL_SCANCODE_KP_MULTIPLY},
    {KeypadEnter, SDL_SCANCODE_KP_ENTER},
    {Keypad2, SDL_SCANCODE_KP_2},
    {Keypad4, SDL_SCANCODE_KP_4},
    {Keypad6, SDL_SCANCODE_KP_6},
    {Keypad8, SDL_SCANCODE_KP_8},
    {Keypad0, SDL_SCANCODE_KP_0},
    {KeyLeftCtrl, SDL_SCANCODE_LCTRL},
    {KeyLeftShift, SDL_SCANCODE_LSHIFT},
    {KeyLeftAlt, SDL_SCANCODE_LALT},
    {KeyLeftGui, SDL_SCANCODE_LGUI},
    {KeyRightCtrl, SDL_SCANCODE_RCTRL},
};
static_assert(std::all_of(std::begin(Positions), std::end(Positions), [](const int* p) { return p[0] == p[1]; }));

namespace {

struct ScanCode {
  uint8_t code;
  bool extended;
};

// Keys at their positions on the keyboard, whatever the layout.
std::optional<ScanCode> scanCodeFor(SDL_Scancode s) {
  static const uint8_t letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return ScanCode{letters[s - SDL_SCANCODE_A], false};
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return ScanCode{uint8_t(0x02 + (s - SDL_SCANCODE_1)), false};
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return ScanCode{uint8_t(0x3B + (s - SDL_SCANCODE_F1)), false};
  switch (s) {
    case SDL_SCANCODE_ESCAPE: return ScanCode{0x01, false};
    case SDL_SCANCODE_MINUS: return ScanCode{0x0C, false};
    case SDL_SCANCODE_EQUALS: return ScanCode{0x0D, false};
    case SDL_SCANCODE_BACKSPACE: return ScanCode{0x0E, false};
    case SDL_SCANCODE_TAB: return ScanCode{0x0F, false};
    case SDL_SCANCODE_LEFTBRACKET: return ScanCode{0x1A, false};
    case SDL_SCANCODE_RIGHTBRACKET: return ScanCode{0x1B, false};
    case SDL_SCANCODE_RETURN: return ScanCode{0x1C, false};
    case SDL_SCANCODE_SEMICOLON: return ScanCode{0x27, false};
    case SDL_SCANCODE_APOSTROPHE: return ScanCode{0x28, false};
    case SDL_SCANCODE_GRAVE: return ScanCode{0x29, false};
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH: return ScanCode{0x2B, false};
    case SDL_SCANCODE_COMMA: return ScanCode{0x33, false};
    case SDL_SCANCODE_PERIOD: return ScanCode{0x34, false};
    case SDL_SCANCODE_SLASH: return ScanCode{0x35, false};
    case SDL_SCANCODE_SPACE: return ScanCode{0x39, false};
    case SDL_SCANCODE_NONUSBACKSLASH: return ScanCode{0x56, false};
    case SDL_SCANCODE_F11: return ScanCode{0x57, false};
    case SDL_SCANCODE_F12: return ScanCode{0x58, false};
    case SDL_SCANCODE_KP_MULTIPLY: return ScanCode{0x37, false};
    case SDL_SCANCODE_KP_7: return ScanCode{0x47, false};
    case SDL_SCANCODE_KP_8: return ScanCode{0x48, false};
    case SDL_SCANCODE_KP_9: return ScanCode{0x49, false};
    case SDL_SCANCODE_KP_MINUS: return ScanCode{0x4A, false};
    case SDL_SCANCODE_KP_4: return ScanCode{0x4B, false};
    case SDL_SCANCODE_KP_5: return ScanCode{0x4C, false};
    case SDL_SCANCODE_KP_6: return ScanCode{0x4D, false};
    case SDL_SCANCODE_KP_PLUS: return ScanCode{0x4E, false};
    case SDL_SCANCODE_KP_1: return ScanCode{0x4F, false};
    case SDL_SCANCODE_KP_2: return ScanCode{0x50, false};
    case SDL_SCANCODE_KP_3: return ScanCode{0x51, false};
    case SDL_SCANCODE_KP_0: return ScanCode{0x52, false};
    case SDL_SCANCODE_KP_PERIOD: return ScanCode{0x53, false};
    case SDL_SCANCODE_KP_ENTER: return ScanCode{0x1C, true};
    case SDL_SCANCODE_KP_DIVIDE: return ScanCode{0x35, true};
    case SDL_SCANCODE_HOME: return ScanCode{0x47, true};
    case SDL_SCANCODE_UP: return ScanCode{0x48, true};
    case SDL_SCANCODE_PAGEUP: return ScanCode{0x49, true};
    case SDL_SCANCODE_LEFT: return ScanCode{0x4B, true};
    case SDL_SCANCODE_RIGHT: return ScanCode{0x4D, true};
    case SDL_SCANCODE_END: return ScanCode{0x4F, true};
    case SDL_SCANCODE_DOWN: return ScanCode{0x50, true};
    case SDL_SCANCODE_PAGEDOWN: return ScanCode{0x51, true};
    case SDL_SCANCODE_INSERT: return ScanCode{0x52, true};
    case SDL_SCANCODE_DELETE: return ScanCode{0x53, true};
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

uint8_t keypadCharacter(SDL_Scancode s, bool digits) {
  switch (s) {
    case SDL_SCANCODE_KP_MULTIPLY: return '*';
    case SDL_SCANCODE_KP_MINUS: return '-';
    case SDL_SCANCODE_KP_PLUS: return '+';
    case SDL_SCANCODE_KP_DIVIDE: return '/';
    case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_KP_PERIOD: return digits ? '.' : 0;
    case SDL_SCANCODE_KP_0: return digits ? '0' : 0;
    default: return digits ? uint8_t('1' + (s - SDL_SCANCODE_KP_1)) : 0;  // off: the keypad arrows
  }
}

bool onKeypad(SDL_Scancode s) { return s >= SDL_SCANCODE_KP_DIVIDE && s <= SDL_SCANCODE_KP_PERIOD; }

uint8_t characterFor(SDL_Scancode s, uint32_t keycode, uint16_t m) {
  const bool shift = m & ModShift, ctrl = m & ModCtrl, alt = m & ModAlt;
  // Num Lock with Shift gives the keypad arrows again, as on a PC.
  if (onKeypad(s)) return alt ? 0 : keypadCharacter(s, bool(m & ModNumLock) != shift);
  switch (s) {
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_RETURN: return 13;
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_TAB: return shift || alt ? 0 : 9;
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
  const auto s = SDL_Scancode(position);
  const auto scan = scanCodeFor(s);
  if (!scan) return std::nullopt;
  return PcKey{scan->code, scan->extended, shiftFlagsFor(modifiers), characterFor(s, layoutCharacter, modifiers)};
}

bool takesTypedText(uint16_t position, uint32_t layoutCharacter, uint16_t modifiers) {
  const bool typing = layoutCharacter >= 32 && layoutCharacter != 127;
  return typing && !onKeypad(SDL_Scancode(position)) && !(modifiers & (ModCtrl | ModAlt));
}

void applyTypedText(PcKey& key, const char* utf8) {
  if (utf8[0] >= 32 && utf8[0] <= 126 && utf8[1] == 0) key.character = uint8_t(utf8[0]);
}
