// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line and environment, and which video drivers it may use, as
// tables of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/sdl/sdl_backend.h"
#include "platform/translation.h"
#include "settings/options.h"
#include "start/desktop_command.h"
#include "tests/support/environment_map.h"

using namespace platform;

namespace {

EnvironmentMap environment;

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
    const DesktopCommand command = parseDesktopCommand(c.arguments, environment);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.problem.empty(), c.action != A::BadUsage);
    if (c.action != A::Run) continue;
    EXPECT_EQ(command.window.fullScreen, c.fullScreen);
    EXPECT_EQ(command.window.kiosk, c.kiosk);
    EXPECT_EQ(command.options.kiosk, c.kiosk);
    EXPECT_EQ(command.options.pictures, c.pictures);
    EXPECT_EQ(command.window.windowWidth, c.width);
    EXPECT_EQ(command.window.windowHeight, c.height);
  }
}

// The usage names every option, the settings files, the printer's and the language's variables
// and where the gallery is.
TEST(DesktopOptions, UsageNamesEveryOptionAndAnUnknownOneIsNamedBack) {
  environment = {{"XDG_CONFIG_HOME", "/home/ada/.config"}, {"XDG_CONFIG_DIRS", "/etc/xdg"}};
  setenv("ZINNABY_GALLERY", "/srv/kids/gallery", 1);
  const std::string usage = desktopUsage(environment);
  unsetenv("ZINNABY_GALLERY");
  for (const char* option : {"--help", "-h", "--version", "--windowed", "--fullscreen", "--kiosk", "--pictures DIR",
                             "--settings FILE", "--settings-help", "--print-page PAGE", "--no-gallery"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  for (const char* named : {"/home/ada/.config/zinnaby/zinnaby.conf", "/etc/xdg/zinnaby/zinnaby.conf", "PRINTER",
                            "LANG", "The gallery: /srv/kids/gallery"})
    EXPECT_NE(usage.find(named), std::string::npos) << named << " is not in:\n" << usage;
  EXPECT_EQ(parseDesktopCommand({"-h"}, environment).action, DesktopCommand::Help);
  environment.clear();
  EXPECT_NE(parseDesktopCommand({"--colour"}, environment).problem.find("--colour"), std::string::npos);
}

TEST(DesktopOptions, NoGalleryKeepsNothing) {
  environment.clear();
  EXPECT_FALSE(parseDesktopCommand({}, environment).options.galleryOff);
  const DesktopCommand off = parseDesktopCommand({"--kiosk", "--no-gallery"}, environment);
  EXPECT_EQ(off.action, DesktopCommand::Run);
  EXPECT_TRUE(off.options.galleryOff);
  EXPECT_TRUE(off.options.kiosk);
  EXPECT_EQ(parseDesktopCommand({"--no-gallery=1"}, environment).action, DesktopCommand::BadUsage);
  EXPECT_NE(desktopUsage(environment).find("--no-gallery"), std::string::npos);
}

// The system's file, then the user's, then the environment, then the command line: each later
// one wins; --settings FILE is read instead of both files.
TEST(DesktopOptions, SettingsFilesTheEnvironmentAndTheCommandLineInTurn) {
  const std::filesystem::path here = std::filesystem::absolute("layers");
  std::filesystem::create_directories(here / "system/zinnaby");
  std::filesystem::create_directories(here / "user/zinnaby");
  std::ofstream(here / "system/zinnaby/zinnaby.conf") << "hint = 20\nvoice = on\nprints-per-hour = 3\n";
  std::ofstream(here / "user/zinnaby/zinnaby.conf") << "hint = 30\nkiosk = on\ncolour = red\n";
  std::ofstream(here / "given.conf") << "print = off\n";
  environment = {{"XDG_CONFIG_DIRS", (here / "system").string()}, {"XDG_CONFIG_HOME", (here / "user").string()}};
  DesktopCommand command = parseDesktopCommand({"--hint", "40"}, environment);
  ASSERT_EQ(command.action, DesktopCommand::Run);
  EXPECT_EQ(command.options.hint, 40);  // the command line wins
  EXPECT_TRUE(command.options.voice);   // the system's file, where nothing else says
  EXPECT_EQ(command.options.printsPerHour, 3);
  EXPECT_TRUE(command.window.kiosk);       // the user's file
  ASSERT_EQ(command.problems.size(), 1u);  // the line that cannot be used, told and ignored
  EXPECT_NE(command.problems[0].find("user/zinnaby/zinnaby.conf:3: "), std::string::npos) << command.problems[0];
  environment["ZINNABY_KIOSK"] = "0";
  environment["ZINNABY_WINDOWED"] = "1";
  command = parseDesktopCommand({"--no-kiosk"}, environment);
  EXPECT_FALSE(command.window.kiosk);
  EXPECT_FALSE(command.window.fullScreen);  // the environment over the files
  EXPECT_EQ(command.options.hint, 30);
  command = parseDesktopCommand({"--settings", (here / "given.conf").string()}, environment);
  EXPECT_FALSE(command.options.print);
  EXPECT_EQ(command.options.hint, 0) << "neither settings file is read";
  EXPECT_TRUE(command.problems.empty());
}

// The computer's locks hold over the user's file, the environment and the command line, each
// value left out said once; --check-settings names the files in force, the locks and each line
// that cannot be used, and --settings-help marks what is locked.
TEST(DesktopOptions, TheComputersLocksHoldOverTheCommandLineAndAreChecked) {
  const std::filesystem::path here = std::filesystem::absolute("locked");
  std::filesystem::create_directories(here / "computer/zinnaby");
  std::filesystem::create_directories(here / "user/zinnaby");
  const std::string computer = (here / "computer/zinnaby/zinnaby.conf").string(),
                    user = (here / "user/zinnaby/zinnaby.conf").string();
  std::ofstream(computer) << "kiosk = on\nprint = off\nlocked = kiosk, print\n";
  std::ofstream(user) << "print = on\nhint = 5\n";
  environment = {{"XDG_CONFIG_DIRS", (here / "computer").string()},
                 {"XDG_CONFIG_HOME", (here / "user").string()},
                 {"ZINNABY_WINDOWED", "1"}};
  DesktopCommand command = parseDesktopCommand({"--no-kiosk", "--print", "--hint", "7"}, environment);
  ASSERT_EQ(command.action, DesktopCommand::Run) << command.problem;
  EXPECT_TRUE(command.options.kiosk);
  EXPECT_TRUE(command.window.kiosk && command.window.fullScreen);
  EXPECT_FALSE(command.options.print);
  EXPECT_EQ(command.options.hint, 7) << "what is not locked, the command line sets";
  EXPECT_EQ(command.problems,
            (std::vector<std::string>{user + ":1: print = on is left out: " + computer + " locks print at off",
                                      "kiosk = off is left out: " + computer + " locks kiosk at on",
                                      "print = on is left out: " + computer + " locks print at off"}));

  command = parseDesktopCommand({"--check-settings"}, environment);
  ASSERT_EQ(command.action, DesktopCommand::CheckSettings);
  EXPECT_EQ(settingsCheck(command), "The settings files in force:\n  " + computer + "\n  " + user + "\n" + computer +
                                        " locks kiosk at on\n" + computer + " locks print at off\n" + user +
                                        ":1: print = on is left out: " + computer +
                                        " locks print at off\nLines that cannot be used: 1\n");
  EXPECT_NE(settingsHelp(command.settings)
                .find("  print\n      the print control prints (the default); off: it only "
                      "beeps\n      allowed: on or off; default: on\n      locked by " +
                      computer + " at off\n"),
            std::string::npos);
  std::ofstream(user) << "hint = 5\n";
  EXPECT_EQ(settingsCheck(parseDesktopCommand({"--check-settings"}, environment)),
            "The settings files in force:\n  " + computer + "\n  " + user + "\n" + computer + " locks kiosk at on\n" +
                computer + " locks print at off\nEvery line can be used.\n");
  environment = {{"XDG_CONFIG_DIRS", (here / "none").string()}, {"XDG_CONFIG_HOME", (here / "none").string()}};
  EXPECT_EQ(settingsCheck(parseDesktopCommand({"--check-settings"}, environment)),
            "No settings file is in force: Zinnaby plays as it always did.\nEvery line can be used.\n");
}

// --help answers in the language the settings file or the command line names, and says it so.
TEST(DesktopOptions, HelpComesInTheLanguageAsked) {
  const std::filesystem::path here = std::filesystem::absolute("help-language");
  std::filesystem::create_directories(here / "user/zinnaby");
  std::ofstream(here / "user/zinnaby/zinnaby.conf") << "lang = pl\n";
  environment = {{"XDG_CONFIG_HOME", (here / "user").string()}, {"XDG_CONFIG_DIRS", (here / "none").string()}};
  EXPECT_EQ(parseDesktopCommand({"--help"}, environment).options.lang, "pl");
  EXPECT_EQ(parseDesktopCommand({"--lang", "de", "--help", "--bogus"}, environment).options.lang, "de");
  EXPECT_EQ(parseDesktopCommand({"--settings-help", "--lang=fr"}, environment).options.lang, "fr");
  useLanguage("de", ZINNABY_LANGUAGE_DIR);
  const std::string usage = desktopUsage(environment);
  useLanguage("en", "");
  EXPECT_EQ(usage.rfind("Aufruf: zinnaby [OPTION]...", 0), 0u) << usage;
  EXPECT_NE(usage.find("  --kiosk               den ganzen Bildschirm"), std::string::npos) << usage;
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
