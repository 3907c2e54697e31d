// SPDX-License-Identifier: GPL-3.0-or-later
// The replay script reader. A script is outside input: every number is checked, every line
// either parses whole or names its fault.
#include "tools/replay_script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/regular_file.h"

using namespace platform;

namespace {

constexpr double Gap = 0.05;
constexpr double LongestWait = 1e6;

bool ParseSeconds(const std::string& word, double& value) {
  if (word.empty() || word.size() > 32) return false;
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return *end == '\0' && std::isfinite(value) && value >= 0 && value <= LongestWait &&
         word.find_first_not_of("0123456789.") == std::string::npos;
}

bool ParseInt(const std::string& word, int& value) {
  if (word.empty() || word.size() > 6 || word.find_first_not_of("-0123456789") != std::string::npos) return false;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0') return false;
  value = int(v);
  return true;
}

// Scan code and shifted character of each printable key of a US keyboard.
struct PrintableKey {
  char plain, shifted;
  uint8_t scanCode;
};

constexpr PrintableKey Printables[] = {
    {'`', '~', 0x29},  {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07},  {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B}, {'-', '_', 0x0C},
    {'=', '+', 0x0D},  {'q', 'Q', 0x10}, {'w', 'W', 0x11}, {'e', 'E', 0x12}, {'r', 'R', 0x13}, {'t', 'T', 0x14},
    {'y', 'Y', 0x15},  {'u', 'U', 0x16}, {'i', 'I', 0x17}, {'o', 'O', 0x18}, {'p', 'P', 0x19}, {'[', '{', 0x1A},
    {']', '}', 0x1B},  {'a', 'A', 0x1E}, {'s', 'S', 0x1F}, {'d', 'D', 0x20}, {'f', 'F', 0x21}, {'g', 'G', 0x22},
    {'h', 'H', 0x23},  {'j', 'J', 0x24}, {'k', 'K', 0x25}, {'l', 'L', 0x26}, {';', ':', 0x27}, {'\'', '"', 0x28},
    {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D}, {'c', 'C', 0x2E}, {'v', 'V', 0x2F}, {'b', 'B', 0x30},
    {'n', 'N', 0x31},  {'m', 'M', 0x32}, {',', '<', 0x33}, {'.', '>', 0x34}, {'/', '?', 0x35}, {' ', ' ', 0x39},
};

struct NamedKey {
  const char* name;
  uint8_t scanCode;
  bool extended;
  uint8_t character;
};

constexpr NamedKey NamedKeys[] = {
    {"esc", 0x01, false, 27},      {"enter", 0x1C, false, 13}, {"space", 0x39, false, 32},
    {"backspace", 0x0E, false, 8}, {"tab", 0x0F, false, 9},    {"left", 0x4B, true, 0},
    {"right", 0x4D, true, 0},      {"up", 0x48, true, 0},      {"down", 0x50, true, 0},
};

constexpr struct {
  const char* name;
  uint8_t scanCode;
  char digit;
} KeypadKeys[] = {{"kp4", 0x4B, '4'}, {"kp6", 0x4D, '6'}, {"kp8", 0x48, '8'}, {"kp2", 0x50, '2'}};

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string KnownKeyNames() {
  std::string names = "a single character";
  for (const NamedKey& k : NamedKeys) names += std::string(", ") + k.name;
  names += ", f1..f10";
  for (const auto& k : KeypadKeys) names += std::string(", ") + k.name;
  return names;
}

// A single character names its own key, in its case; longer names are taken in any case.
std::optional<PcKey> KeyForName(const std::string& given, bool numLock, bool capsLock) {
  const uint8_t locks = uint8_t((numLock ? 32 : 0) | (capsLock ? 64 : 0));
  const std::string name = given.size() == 1 ? given : Lower(given);
  if (name.size() == 1) {
    for (const PrintableKey& k : Printables) {
      if (name[0] == k.plain) return PcKey{k.scanCode, false, locks, uint8_t(k.plain)};
      if (name[0] == k.shifted) return PcKey{k.scanCode, false, uint8_t(locks | 3), uint8_t(k.shifted)};
    }
    return std::nullopt;
  }
  for (const NamedKey& k : NamedKeys)
    if (name == k.name) return PcKey{k.scanCode, k.extended, locks, k.character};
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    if (ParseInt(name.substr(1), n) && n >= 1 && n <= 10) return PcKey{uint8_t(0x3A + n), false, locks, 0};
  }
  for (const auto& k : KeypadKeys)
    if (name == k.name) return PcKey{k.scanCode, false, locks, uint8_t(numLock ? k.digit : 0)};
  return std::nullopt;
}

std::optional<ReplayScript> ParseReplayScript(const std::string& text, std::string& error) {
  ReplayScript script;
  std::istringstream in(text);
  std::string raw;
  double moment = 0, gap = Gap;
  bool waited = false, first = true;
  for (int line = 1; std::getline(in, raw); ++line) {
    const std::string content = raw.substr(0, raw.find('#'));
    std::istringstream words(content);
    std::string command;
    if (!(words >> command)) continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(line) + ": " + why;
      return std::nullopt;
    };
    const bool isFirst = first;
    first = false;
    if (command == "clock") {
      double seconds = 0;
      if (!isFirst) return fail("clock must be the first command");
      if (args.size() != 1 || !ParseSeconds(args[0], seconds) || seconds >= 86400)
        return fail("clock needs S below 86400");
      script.clock = seconds;
      continue;
    }
    if (command == "wait") {
      double seconds = 0;
      if (args.size() != 1 || !ParseSeconds(args[0], seconds)) return fail("wait needs seconds");
      gap = (waited ? gap : 0) + seconds;
      waited = true;
      continue;
    }
    moment += gap;
    gap = Gap;
    waited = false;
    ReplayCommand c{ReplayCommand::Key, moment, line, "", false, 0, 0};
    if (command == "key") {
      if (args.size() != 1) return fail("key needs NAME");
      if (!KeyForName(args[0], false, false)) return fail("unknown key '" + args[0] + "'; keys are " + KnownKeyNames());
      c.name = args[0];
      script.commands.push_back(c);
    } else if (command == "type") {
      const size_t start = content.find("type") + 4;
      std::string typed = content.substr(start);
      typed.erase(0, typed.find_first_not_of(" \t"));
      typed.erase(typed.find_last_not_of(" \t\r") + 1);
      if (typed.empty()) return fail("type needs text");
      for (size_t i = 0; i < typed.size(); ++i) {
        c.name = std::string(1, typed[i]);
        if (!KeyForName(c.name, false, false)) return fail("cannot type '" + c.name + "'");
        c.moment = moment + Gap * double(i);
        script.commands.push_back(c);
      }
      moment = c.moment;
    } else if (command == "lock") {
      if (args.size() != 2 || (args[0] != "num" && args[0] != "caps") || (args[1] != "on" && args[1] != "off"))
        return fail("lock num|caps on|off");
      c.kind = ReplayCommand::Lock;
      c.name = args[0];
      c.on = args[1] == "on";
      script.commands.push_back(c);
    } else if (command == "move" || command == "click" || command == "rclick" || command == "press" ||
               command == "release") {
      if (args.size() != 2 || !ParseInt(args[0], c.x) || !ParseInt(args[1], c.y)) return fail(command + " needs X Y");
      c.kind = command == "move"     ? ReplayCommand::Move
               : command == "click"  ? ReplayCommand::Click
               : command == "rclick" ? ReplayCommand::RightClick
               : command == "press"  ? ReplayCommand::Press
                                     : ReplayCommand::Release;
      script.commands.push_back(c);
    } else if (command == "shot" || command == "state" || command == "sounds") {
      if (args.size() != 1) return fail(command + " needs FILE");
      c.kind = command == "shot"    ? ReplayCommand::Shot
               : command == "state" ? ReplayCommand::State
                                    : ReplayCommand::Sounds;
      c.name = args[0];
      script.commands.push_back(c);
    } else {
      return fail("unknown command '" + command + "'");
    }
  }
  script.end = waited ? moment + gap : moment;  // a wait at the end still passes
  return script;
}

// Changed: a script that is no regular file (a folder, /dev/zero, a FIFO) or holds an endless
// line is refused before it is held in memory; the tool used to run a folder as an empty script
// and to read /dev/zero until memory ran out.
std::optional<ReplayScript> ReadReplayScript(const std::string& path, std::string& error) {
  std::string text;
  size_t checked = 0, lineStart = 0;
  int line = 1;
  const auto linesFit = [&](const std::string& bytes) {
    for (; checked < bytes.size(); ++checked) {
      if (checked - lineStart > LongestScriptLine) return false;
      if (bytes[checked] == '\n') lineStart = checked + 1, ++line;
    }
    return bytes.size() - lineStart <= LongestScriptLine;
  };
  const RegularFileRead read = ReadRegularFile(path, text, linesFit);
  if (read.outcome == RegularFileRead::Whole) return ParseReplayScript(text, error);
  if (read.outcome == RegularFileRead::Stopped)
    error = "line " + std::to_string(line) + ": longer than " + std::to_string(LongestScriptLine) + " characters";
  if (read.outcome == RegularFileRead::NotRegular) error = "not a regular file";
  if (read.outcome == RegularFileRead::Failed) error = "cannot be read: " + read.error;
  return std::nullopt;
}
