// SPDX-License-Identifier: GPL-3.0-or-later
// zinnaby-replay-events SCRIPT: a replay script as the timed events the page's test mode plays,
// JSON on standard output: {"clock": S, "end": S, "events": [[moment, kind, ...], ...]}. Keys
// are resolved with the lock state of their moment, as the replay tool resolves them.
#include <cstdio>
#include <sstream>

#include "tools/replay_script.h"

using namespace platform;

namespace {

// The kinds the page's test mode knows (platform/web/web_replay.h).
enum Kind { Key = 0, Move = 1, Press = 2, Release = 3, Shot = 4 };

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 32) continue;
    out += c;
  }
  return out + "\"";
}

struct Writer {
  std::ostringstream out;
  bool first = true;
  void event(double moment, int kind, std::initializer_list<int> fields, const std::string& name = "") {
    char at[32];
    std::snprintf(at, sizeof at, "%.6f", moment);
    out << (first ? "\n" : ",\n") << "[" << at << "," << kind;
    for (int f : fields) out << "," << f;
    if (!name.empty()) out << "," << Quoted(name);
    out << "]";
    first = false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zinnaby-replay-events SCRIPT\n");
    return 2;
  }
  std::string error;
  const auto script = ReadReplayScript(argv[1], error);
  if (!script) {
    std::fprintf(stderr, "zinnaby-replay-events: %s: %s\n", argv[1], error.c_str());
    return 2;
  }
  Writer w;
  bool num = false, caps = false;
  for (const ReplayCommand& c : script->commands) {
    const double m = c.moment;
    switch (c.kind) {
      case ReplayCommand::Key: {
        const PcKey k = *KeyForName(c.name, num, caps);
        w.event(m, Key, {k.scanCode, k.extended ? 1 : 0, k.shiftFlags, k.character});
        break;
      }
      case ReplayCommand::Lock: (c.name == "num" ? num : caps) = c.on; break;
      case ReplayCommand::Move: w.event(m, Move, {c.x, c.y}); break;
      case ReplayCommand::Click:
      case ReplayCommand::RightClick: {
        const int button = c.kind == ReplayCommand::Click ? 0 : 1;
        w.event(m, Move, {c.x, c.y});
        w.event(m, Press, {button});
        w.event(m, Release, {button});
        break;
      }
      case ReplayCommand::Press:
      case ReplayCommand::Release:
        w.event(m, Move, {c.x, c.y});
        w.event(m, c.kind == ReplayCommand::Press ? Press : Release, {0});
        break;
      case ReplayCommand::Shot: w.event(m, Shot, {}, c.name); break;
      case ReplayCommand::State:
      case ReplayCommand::Sounds: break;  // the page collects its sounds all along
    }
  }
  std::printf("{\"clock\": %.6f, \"end\": %.6f, \"events\": [%s\n]}\n", script->clock, script->end,
              w.out.str().c_str());
  return 0;
}
