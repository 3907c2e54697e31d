// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line against the table of settings and a program's own options.
#include "settings/command_line.h"

#include <algorithm>

#include "platform/translation.h"

namespace {

const SettingInfo* settingNamed(const std::string& name) {
  for (const SettingInfo& s : settingTable())
    if (s.name == name) return &s;
  return nullptr;
}

const ProgramOption* ownNamed(const std::vector<ProgramOption>& own, const std::string& name) {
  for (const ProgramOption& o : own)
    if (o.name == name) return &o;
  return nullptr;
}

// An option and what it does in the program's language.
std::string line(const std::string& left, const std::string& help) {
  std::string start = "  " + left;
  start.resize(std::max<size_t>(start.size() + 2, 24), ' ');
  return start + translated(help) + "\n";
}

}  // namespace

// The spellings of today's options that are older than the table.
const std::vector<OptionAlias>& optionAliases() {
  static const std::vector<OptionAlias> aliases = {
      {"--windowed", "fullscreen", "off", translatable("start in a window (--no-fullscreen)")},
      {"--no-gallery", "gallery", "off", translatable("keep no pictures, and save no page that cannot be printed")}};
  return aliases;
}

CommandLine readCommandLine(const std::vector<std::string>& arguments, const std::vector<ProgramOption>& own) {
  CommandLine result;
  auto fail = [&](const std::string& problem) {
    result.problem = problem;
    return result;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument[0] != '-') {
      result.operands.push_back(argument);
      continue;
    }
    const size_t equals = argument.find('=');
    const std::string option = argument.substr(0, equals);
    const bool joined = equals != std::string::npos;
    std::string value = joined ? argument.substr(equals + 1) : "";
    // The next argument is the value of an option that takes one, unless it came joined.
    auto takeValue = [&](const std::string& valueName) {
      if (!joined && i + 1 < arguments.size()) value = arguments[++i];
      return value.empty() ? option + " needs " + valueName : "";
    };
    const auto& aliases = optionAliases();
    const auto alias =
        std::find_if(aliases.begin(), aliases.end(), [&](const OptionAlias& a) { return option == a.option; });
    const bool negated = option.rfind("--no-", 0) == 0;
    const SettingInfo* setting = settingNamed(option.substr(negated ? 5 : 2));
    if (option.rfind("--", 0) != 0) setting = nullptr;
    if (const ProgramOption* mine = ownNamed(own, option)) {
      if (mine->valueName.empty() && joined) return fail(option + " takes no value");
      if (!mine->valueName.empty())
        if (const std::string problem = takeValue(mine->valueName); !problem.empty()) return fail(problem);
      result.own[mine->name] = value;
    } else if (alias != aliases.end()) {
      if (joined) return fail(option + " takes no value");
      result.settings.emplace_back(alias->setting, alias->value);
    } else if (setting != nullptr && setting->onOff) {
      if (joined) return fail(option + " takes no value: use --" + setting->name + " or --no-" + setting->name);
      result.settings.emplace_back(setting->name, negated ? "off" : "on");
    } else if (setting != nullptr && !negated) {
      if (const std::string problem = takeValue(setting->valueName); !problem.empty()) return fail(problem);
      result.settings.emplace_back(setting->name, value);
    } else {
      return fail("unknown option " + argument);
    }
  }
  return result;
}

std::string applyCommandLine(const CommandLine& line, Settings& settings, std::vector<std::string>* leftOut) {
  for (const auto& [name, value] : line.settings) {
    const std::string problem = settings.set(name, value);
    if (problem.empty()) continue;
    if (!settings.locked().count(name)) return problem;
    if (leftOut != nullptr) leftOut->push_back(problem);
  }
  return "";
}

std::string optionLines(const std::vector<ProgramOption>& own, bool withSettings) {
  std::string lines;
  if (withSettings) {
    for (const SettingInfo& s : settingTable())
      lines += line("--" + s.name + (s.onOff ? "" : " " + s.valueName), s.help);
    for (const OptionAlias& a : optionAliases()) lines += line(a.option, a.help);
  }
  for (const ProgramOption& o : own) lines += line(o.name + (o.valueName.empty() ? "" : " " + o.valueName), o.help);
  if (!withSettings) return lines;
  return lines + translated("Each option that switches something on has a --no-... that switches it off.") + "\n";
}
