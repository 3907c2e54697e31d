// SPDX-License-Identifier: GPL-3.0-or-later
// KeyboardEvent codes by their key positions, and the step from a browser key event to the PC
// key map that the desktop uses too.
#include "platform/web/web_keys.h"

#include <string>

#include "platform/presenting/key_map.h"

namespace platform {

namespace {

struct NamedPosition {
  const char* code;
  uint16_t position;
};

constexpr NamedPosition NamedPositions[] = {
    {"Enter", KeyReturn},
    {"Escape", KeyEscape},
    {"Backspace", KeyBackspace},
    {"Tab", KeyTab},
    {"Space", KeySpace},
    {"Minus", KeyMinus},
    {"Equal", KeyEquals},
    {"BracketLeft", KeyLeftBracket},
    {"BracketRight", KeyRightBracket},
    {"Backslash", KeyBackslash},
    {"IntlHash", KeyNonUsHash},
    {"Semicolon", KeySemicolon},
    {"Quote", KeyApostrophe},
    {"Backquote", KeyGrave},
    {"Comma", KeyComma},
    {"Period", KeyPeriod},
    {"Slash", KeySlash},
    {"CapsLock", KeyCapsLock},
    {"Insert", KeyInsert},
    {"Home", KeyHome},
    {"PageUp", KeyPageUp},
    {"Delete", KeyDelete},
    {"End", KeyEnd},
    {"PageDown", KeyPageDown},
    {"ArrowRight", KeyRight},
    {"ArrowLeft", KeyLeft},
    {"ArrowDown", KeyDown},
    {"ArrowUp", KeyUp},
    {"NumLock", KeyNumLock},
    {"NumpadDivide", KeypadDivide},
    {"NumpadMultiply", KeypadMultiply},
    {"NumpadSubtract", KeypadMinus},
    {"NumpadAdd", KeypadPlus},
    {"NumpadEnter", KeypadEnter},
    {"NumpadDecimal", KeypadPeriod},
    {"IntlBackslash", KeyNonUsBackslash},
    {"ControlLeft", KeyLeftCtrl},
    {"ShiftLeft", KeyLeftShift},
    {"AltLeft", KeyLeftAlt},
    {"MetaLeft", KeyLeftGui},
    {"ControlRight", KeyRightCtrl},
};

// The number at the end of a code such as "F10" or "Numpad7", when the rest is `prefix`.
std::optional<int> numbered(std::string_view code, std::string_view prefix) {
  if (code.size() <= prefix.size() || code.size() > prefix.size() + 2 || code.substr(0, prefix.size()) != prefix)
    return std::nullopt;
  int n = 0;
  for (char c : code.substr(prefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The character the layout typed, letters as their unshifted form; 0 for keys without one.
uint32_t layoutCharacterOf(std::string_view key) {
  if (key.size() != 1 || key[0] < 32 || key[0] > 126) return 0;
  const char c = key[0];
  return uint32_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

}  // namespace

std::optional<uint16_t> keyPositionOf(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return uint16_t(KeyA + (code[3] - 'A'));
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return uint16_t(code[5] == '0' ? Key0 : Key1 + (code[5] - '1'));
  if (const auto n = numbered(code, "Numpad"); n && *n <= 9) return uint16_t(*n == 0 ? Keypad0 : Keypad1 + (*n - 1));
  if (const auto n = numbered(code, "F"); n && *n >= 1 && *n <= 12)
    return uint16_t(*n <= 10 ? KeyF1 + (*n - 1) : KeyF11 + (*n - 11));
  for (const NamedPosition& named : NamedPositions)
    if (code == named.code) return named.position;
  return std::nullopt;
}

std::optional<PcKey> pcKeyOf(const BrowserKey& key) {
  const auto position = keyPositionOf(key.code);
  if (!position || key.meta || *position == KeyF11) return std::nullopt;
  const uint32_t character = layoutCharacterOf(key.key);
  auto pc = pcKeyFor(*position, character, key.modifiers);
  if (pc && takesTypedText(*position, character, key.modifiers)) applyTypedText(*pc, std::string(key.key).c_str());
  return pc;
}

bool browserKeeps(const BrowserKey& key) {
  if (isFullScreenKey(key)) return false;
  return key.meta || (key.modifiers & (ModCtrl | ModAlt)) || key.code == "F11" || key.code == "F12";
}

bool isFullScreenKey(const BrowserKey& key) {
  return (key.code == "Enter" || key.code == "NumpadEnter") && (key.modifiers & ModAlt) && !key.meta;
}

}  // namespace platform
