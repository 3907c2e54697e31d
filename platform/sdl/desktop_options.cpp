// The desktop program's options as one table: each row names an option, its value (if it takes
// one), its line of help and what it sets. The environment gives the defaults.
#include "platform/sdl/desktop_options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct Option {
  const char* name;
  const char* value;  // the value's name in the help, or nullptr for an option without one
  const char* help;
  void (*apply)(DesktopCommand& command, const std::string& value);
};

const Option Options[] = {
    {"--fullscreen", nullptr, "start full screen (the default); F11 or Alt+Enter switch",
     [](DesktopCommand& c, const std::string&) { c.options.fullScreen = true; }},
    {"--windowed", nullptr, "start in a window",
     [](DesktopCommand& c, const std::string&) { c.options.fullScreen = false; }},
    {"--kiosk", nullptr, "full screen and locked for a child alone: Esc and Exit do not end; Ctrl+Shift+Q does",
     [](DesktopCommand& c, const std::string&) { c.options.kiosk = true; }},
    {"--pictures", "DIR", "read the pictures from DIR",
     [](DesktopCommand& c, const std::string& dir) { c.options.pictures = dir; }},
    {"--no-gallery", nullptr, "keep no pictures in the gallery, and save no page that cannot be printed",
     [](DesktopCommand& c, const std::string&) { c.options.gallery = false; }},
    {"--help", nullptr, "show this help and exit",
     [](DesktopCommand& c, const std::string&) { c.action = DesktopCommand::Help; }},
    {"--version", nullptr, "show the version and exit",
     [](DesktopCommand& c, const std::string&) { c.action = DesktopCommand::Version; }},
};

const Option* optionNamed(const std::string& name) {
  for (const Option& option : Options)
    if (name == option.name) return &option;
  return nullptr;
}

bool isSet(const char* value) { return value != nullptr && *value != 0 && std::strcmp(value, "0") != 0; }

void applyEnvironment(DesktopOptions& options, const char* (*environment)(const char*)) {
  const char* windowed = environment("ZINNABY_WINDOWED");
  if (isSet(windowed)) {
    options.fullScreen = false;
    int width = 0, height = 0;
    if (std::sscanf(windowed, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
      options.windowWidth = width;
      options.windowHeight = height;
    }
  }
  options.kiosk = isSet(environment("ZINNABY_KIOSK"));
}

DesktopCommand badUsage(const std::string& problem) {
  DesktopCommand command;
  command.action = DesktopCommand::BadUsage;
  command.problem = problem;
  return command;
}

}  // namespace

DesktopCommand parseDesktopCommand(const std::vector<std::string>& arguments,
                                   const char* (*environment)(const char* name)) {
  DesktopCommand command;
  applyEnvironment(command.options, environment);
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const size_t equals = argument.find('=');
    const Option* option = optionNamed(argument.substr(0, equals));
    if (option == nullptr) return badUsage("unknown option " + argument);
    const bool joined = equals != std::string::npos;  // --pictures=DIR
    if (option->value == nullptr && joined) return badUsage(std::string(option->name) + " takes no value");
    std::string value;
    if (option->value != nullptr) {
      if (joined)
        value = argument.substr(equals + 1);
      else if (i + 1 < arguments.size())
        value = arguments[++i];
      if (value.empty()) return badUsage(std::string(option->name) + " needs " + option->value);
    }
    option->apply(command, value);
    if (command.action != DesktopCommand::Run) return command;
  }
  if (command.options.kiosk) command.options.fullScreen = true;  // the lock holds the whole screen
  return command;
}

std::string desktopUsage() {
  std::string usage = "usage: zinnaby [OPTION]...\nConnect the dots and colour, for young children.\n\n";
  for (const Option& option : Options) {
    std::string left = "  " + std::string(option.name) + (option.value ? std::string(" ") + option.value : "");
    left.resize(std::max<size_t>(left.size() + 2, 20), ' ');
    usage += left + option.help + "\n";
  }
  usage += "\nZINNABY_WINDOWED=1 (or WIDTHxHEIGHT) starts in a window, ZINNABY_KIOSK=1 locks.\n";
  usage += "The gallery is ZINNABY_GALLERY, else the desktop's pictures folder plus Zinnaby.\n";
  return usage;
}
