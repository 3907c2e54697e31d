// The desktop program's command line and environment, and which video drivers it may use, as
// tables of cases.
#include "platform/sdl/desktop_options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "platform/sdl/sdl_backend.h"

namespace {

std::map<std::string, std::string> environment;

const char* lookUp(const char* name) {
  const auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

TEST(DesktopOptions, CommandLineAndEnvironment) {
  using A = DesktopCommand::Action;
  struct Case {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    A action;
    bool fullScreen, kiosk;
    std::string pictures;
    int width, height;
  } cases[] = {
      {{}, {}, A::Run, true, false, "", 960, 720},
      {{"--windowed"}, {}, A::Run, false, false, "", 960, 720},
      {{}, {{"ZINNABY_WINDOWED", "1"}}, A::Run, false, false, "", 960, 720},
      {{}, {{"ZINNABY_WINDOWED", "800x600"}}, A::Run, false, false, "", 800, 600},
      {{}, {{"ZINNABY_WINDOWED", "0"}}, A::Run, true, false, "", 960, 720},
      {{"--fullscreen"}, {{"ZINNABY_WINDOWED", "1"}}, A::Run, true, false, "", 960, 720},  // the line wins
      {{"--kiosk"}, {}, A::Run, true, true, "", 960, 720},
      {{}, {{"ZINNABY_KIOSK", "1"}}, A::Run, true, true, "", 960, 720},
      {{"--windowed", "--kiosk"}, {}, A::Run, true, true, "", 960, 720},  // the lock holds the whole screen
      {{"--pictures", "/srv/art"}, {}, A::Run, true, false, "/srv/art", 960, 720},
      {{"--pictures=/srv/art", "--windowed"}, {}, A::Run, false, false, "/srv/art", 960, 720},
      {{"--help"}, {}, A::Help, true, false, "", 960, 720},
      {{"--windowed", "--version", "--bogus"}, {}, A::Version, false, false, "", 960, 720},
      {{"--bogus"}, {}, A::BadUsage, true, false, "", 960, 720},
      {{"-k"}, {}, A::BadUsage, true, false, "", 960, 720},
      {{"kiosk"}, {}, A::BadUsage, true, false, "", 960, 720},
      {{"--pictures"}, {}, A::BadUsage, true, false, "", 960, 720},
      {{"--pictures="}, {}, A::BadUsage, true, false, "", 960, 720},
      {{"--kiosk=yes"}, {}, A::BadUsage, true, false, "", 960, 720},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.arguments) line += a + " ";
    SCOPED_TRACE(line);
    environment = c.environment;
    const DesktopCommand command = parseDesktopCommand(c.arguments, lookUp);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.problem.empty(), c.action != A::BadUsage);
    if (c.action == A::BadUsage) continue;
    EXPECT_EQ(command.options.fullScreen, c.fullScreen);
    EXPECT_EQ(command.options.kiosk, c.kiosk);
    EXPECT_EQ(command.options.pictures, c.pictures);
    EXPECT_EQ(command.options.windowWidth, c.width);
    EXPECT_EQ(command.options.windowHeight, c.height);
  }
}

TEST(DesktopOptions, UsageNamesEveryOptionAndAnUnknownOneIsNamedBack) {
  const std::string usage = desktopUsage();
  for (const char* option : {"--help", "--version", "--windowed", "--fullscreen", "--kiosk", "--pictures DIR"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  environment.clear();
  EXPECT_NE(parseDesktopCommand({"--colour"}, lookUp).problem.find("--colour"), std::string::npos);
}

TEST(DesktopOptions, NoGalleryKeepsNothing) {
  environment.clear();
  EXPECT_TRUE(parseDesktopCommand({}, lookUp).options.gallery);
  const DesktopCommand off = parseDesktopCommand({"--kiosk", "--no-gallery"}, lookUp);
  EXPECT_EQ(off.action, DesktopCommand::Run);
  EXPECT_FALSE(off.options.gallery);
  EXPECT_TRUE(off.options.kiosk);
  EXPECT_EQ(parseDesktopCommand({"--no-gallery=1"}, lookUp).action, DesktopCommand::BadUsage);
  EXPECT_NE(desktopUsage().find("--no-gallery"), std::string::npos);
}

TEST(VideoDrivers, OnlyDriversThatCanBeSeen) {
  struct Case {
    const char* driver;
    bool x11, wayland, wanted;
  } cases[] = {
      {"x11", true, false, true},         {"x11", false, true, false},    {"wayland", false, true, true},
      {"wayland", true, false, false},    {"KMSDRM", false, false, true}, {"KMSDRM", true, false, false},
      {"offscreen", false, false, false}, {"dummy", false, false, false}, {"evdev", false, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(videoDriverWanted(c.driver, c.x11, c.wayland), c.wanted)
        << c.driver << " with DISPLAY " << c.x11 << ", WAYLAND_DISPLAY " << c.wayland;
}

}  // namespace
