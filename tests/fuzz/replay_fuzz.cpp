// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any text as a replay script must parse or name its faulty line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto script = ParseReplayScript(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script && error.rfind("line ", 0) != 0) __builtin_trap();
  if (script)
    for (const auto& command : script->commands)
      if (command.moment < 0 || command.moment > script->end) __builtin_trap();
  return 0;
}
