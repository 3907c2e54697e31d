// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery folder: where it is found, how its files are named, the PNG read back against
// the picture, and trouble (a folder that cannot be made, a disk that fills) told in one line.
#include "platform/desktop/gallery_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "tests/support/png_reader.h"

using namespace platform;

namespace fs = std::filesystem;

namespace {

GalleryPicture APicture(char letter) {
  ShownScreen screen;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) screen.pixels[y * ScreenWidth + x] = uint8_t((x / 9 + y / 4) % 16);
  for (int c = 0; c < 16; ++c) screen.palette[c] = 0x0F0B07u * c;
  return galleryPicture(screen, letter);
}

std::vector<fs::path> Files(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

class GalleryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zinnaby-gallery-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home = pattern;
    Set("HOME", home.string());
    Set("XDG_CONFIG_HOME", "");
    Set("ZINNABY_GALLERY", "");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    tzset();
    fs::remove_all(home);
  }
  void Set(const std::string& name, const std::string& value) {
    if (!saved.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
  }
  void UserDirs(const fs::path& config, const std::string& line) {
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                             << line << "\n";
  }

  fs::path home;
  std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(GalleryFolderTest, TheFolderFollowsTheSettingThenTheDesktopsPicturesFolder) {
  const std::string h = home.string();
  EXPECT_EQ(GalleryFolder::fromEnvironment(), h + "/Pictures/Zinnaby");  // no user directories
  UserDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  EXPECT_EQ(GalleryFolder::fromEnvironment(), h + "/Bilder/Zinnaby");
  UserDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/\"");  // the home folder itself means none
  EXPECT_EQ(GalleryFolder::fromEnvironment(), h + "/Pictures/Zinnaby");
  UserDirs(home / "elsewhere", "XDG_PICTURES_DIR=\"/srv/pictures\"");
  Set("XDG_CONFIG_HOME", (home / "elsewhere").string());
  EXPECT_EQ(GalleryFolder::fromEnvironment(), "/srv/pictures/Zinnaby");
  Set("ZINNABY_GALLERY", "/tmp/kept");
  EXPECT_EQ(GalleryFolder::fromEnvironment(), "/tmp/kept");

  EXPECT_EQ(GalleryFolder(h + "/Bilder/Zinnaby").shownName(), "Bilder/Zinnaby");  // as the user knows it
  EXPECT_EQ(GalleryFolder("/tmp/kept").shownName(), "/tmp/kept");
  EXPECT_EQ(GalleryFolder(h + "x/Pictures").shownName(), h + "x/Pictures");
}

TEST_F(GalleryFolderTest, EachPictureIsANewPngOfItsLetterAndTheMoment) {
  Set("TZ", "UTC");
  tzset();
  const std::time_t moment = 1798176225;  // 2026-12-25 05:23:45 UTC
  GalleryFolder gallery((home / "Pictures" / "Zinnaby").string(), [&] { return moment; });
  EXPECT_FALSE(fs::exists(home / "Pictures")) << "made before it was needed";
  const GalleryPicture a = APicture('A'), b = APicture('B');
  gallery.keep(a);
  gallery.keep(a);  // the same second: a second file, the first untouched
  gallery.keep(b);
  const auto files = Files(home / "Pictures" / "Zinnaby");
  std::vector<std::string> names;
  for (const fs::path& file : files) names.push_back(file.filename().string());
  ASSERT_EQ(names,
            (std::vector<std::string>{"A-20261225-052345-2.png", "A-20261225-052345.png", "B-20261225-052345.png"}));
  for (const fs::path& file : files) {
    const std::string n = file.filename().string();
    int width = 0, height = 0;
    const std::vector<uint32_t> rgb = ReadPng(file, width, height);
    ASSERT_EQ(width, 804) << n;
    ASSERT_EQ(height, 782) << n;
    const GalleryPicture& picture = n[0] == 'A' ? a : b;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(rgb[size_t(y) * width + x], picture.rgb(x, y)) << n << " " << x << "," << y;
  }
}

TEST_F(GalleryFolderTest, TroubleIsOneLineAndLeavesNothingBehind) {
  std::ofstream(home / "file").close();
  GalleryFolder underAFile((home / "file" / "Zinnaby").string());
  ::testing::internal::CaptureStderr();
  underAFile.keep(APicture('A'));
  underAFile.keep(APicture('A'));  // the same trouble again is not told again
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(home.string() + "/file"), std::string::npos) << said;

  // A disk that fills in the middle of the file: no picture cut short is left.
  GalleryFolder full((home / "full").string());
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  tight.rlim_cur = 300;  // the picture takes a few kilobytes
  setrlimit(RLIMIT_FSIZE, &tight);
  ::testing::internal::CaptureStderr();
  full.keep(APicture('A'));
  said = ::testing::internal::GetCapturedStderr();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_NE(said.find("File too large"), std::string::npos) << said;
  EXPECT_EQ(Files(home / "full").size(), 0u);
  full.keep(APicture('A'));  // room again: kept
  EXPECT_EQ(Files(home / "full").size(), 1u);
}
