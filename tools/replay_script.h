// SPDX-License-Identifier: GPL-3.0-or-later
// Replay scripts: one command a line, each taking effect at its moment of virtual time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard_machine.h"

struct ReplayCommand {
  enum Kind { Key, Lock, Move, Click, RightClick, Press, Release, Shot, State, Sounds };
  Kind kind;
  double moment;     // seconds after the start
  int line;          // in the script, for messages
  std::string name;  // key name, lock name, or FILE
  bool on = false;   // lock state
  int x = 0, y = 0;
};

struct ReplayScript {
  double clock = 28800.0;  // time of day at the start
  double end = 0;          // moment of the last command
  std::vector<ReplayCommand> commands;
};

// Parses a script; on a fault, nothing and a message naming the line.
std::optional<ReplayScript> ParseReplayScript(const std::string& text, std::string& error);

// The longest line a script file may have, in characters.
constexpr size_t LongestScriptLine = 1000;
// Reads and parses a script file: a regular file whose lines are at most LongestScriptLine long.
// On a fault, nothing and a message: the file's, or the line's.
std::optional<ReplayScript> ReadReplayScript(const std::string& path, std::string& error);

// The PC key a key name gives with the lock state, or nothing for an unknown name. A single
// character is its own key in its case ("Q" is Shift+Q); longer names are taken in any case.
std::optional<platform::PcKey> KeyForName(const std::string& name, bool numLock, bool capsLock);
// The names KeyForName knows, for messages.
std::string KnownKeyNames();
