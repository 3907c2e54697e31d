// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the pictures folder over a small tree of folders: the one given, the current
// one, the installed one beside the program (also after the prefix was moved), the build's.
#include "platform/desktop/picture_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace platform;

namespace fs = std::filesystem;

namespace {

class PictureFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("zinnaby-folders-" + std::to_string(getpid()));
    fs::remove_all(root);
    for (const char* folder : {"home", "pictures-here", "usr/share/zinnaby/pictures", "moved/share/zinnaby/pictures",
                               "build/run", "fifo-here", "bare/bin"})
      fs::create_directories(root / folder);
    for (const char* folder :
         {"pictures-here", "usr/share/zinnaby/pictures", "moved/share/zinnaby/pictures", "build/run"})
      std::ofstream(root / folder / "startup.pcx") << "title";
    ASSERT_EQ(mkfifo((root / "fifo-here" / "startup.pcx").c_str(), 0600), 0);
  }
  void TearDown() override { fs::remove_all(root); }

  PictureFolderPlaces places(const std::string& given, const std::string& current, const std::string& executable) {
    return {given,
            (root / current).string(),
            (root / executable).string(),
            "../share/zinnaby/pictures",
            (root / "build").string(),
            (root / "build/run").string(),
            "../share/zinnaby/languages",
            (root / "build/languages").string()};
  }

  fs::path root;
};

TEST_F(PictureFolderTest, FirstFolderThatHoldsThePictures) {
  struct Case {
    const char* name;
    const char* given;
    const char* current;
    const char* executable;
    const char* found;  // relative to the tree, "" for none
  } cases[] = {
      {"the folder given, whatever it holds", "/somewhere", "pictures-here", "usr/bin/zinnaby", "/somewhere"},
      {"the current folder holds them", "", "pictures-here", "usr/bin/zinnaby", "pictures-here"},
      {"installed beside the program", "", "home", "usr/bin/zinnaby", "usr/share/zinnaby/pictures"},
      {"a prefix moved elsewhere", "", "home", "moved/bin/zinnaby-replay", "moved/share/zinnaby/pictures"},
      {"a title that is a FIFO holds nothing", "", "fifo-here", "usr/bin/zinnaby", "usr/share/zinnaby/pictures"},
      {"run from the build", "", "home", "build/zinnaby", "build/run"},
      {"the build's pictures only for the build's programs", "", "home", "bare/bin/zinnaby", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureFolder found = findPictureFolder(places(c.given, c.current, c.executable));
    const std::string want = *c.found == 0 ? "" : *c.found == '/' ? std::string(c.found) : (root / c.found).string();
    EXPECT_EQ(found.folder, want);
    EXPECT_EQ(found.problem.empty(), !want.empty());
  }
}

TEST_F(PictureFolderTest, NoneFoundNamesWhereItLookedInOneLine) {
  fs::remove(root / "build/run/startup.pcx");
  const PictureFolder found = findPictureFolder(places("", "home", "build/zinnaby"));
  ASSERT_TRUE(found.folder.empty());
  for (const fs::path& looked : {root / "home", root / "share/zinnaby/pictures", root / "build/run"})
    EXPECT_NE(found.problem.find(looked.string()), std::string::npos) << found.problem;
  EXPECT_NE(found.problem.find("--pictures"), std::string::npos);
  EXPECT_EQ(found.problem.find('\n'), std::string::npos);
}

TEST_F(PictureFolderTest, TheTranslationsLieBesideThePictures) {
  for (const char* folder : {"usr/share/zinnaby/languages", "build/languages"}) fs::create_directories(root / folder);
  const struct {
    const char* executable;
    const char* found;  // relative to the tree, "" for none
  } cases[] = {
      {"usr/bin/zinnaby", "usr/share/zinnaby/languages"},
      {"build/zinnaby-replay", "build/languages"},
      {"moved/bin/zinnaby", ""},  // a prefix without them
      {"bare/bin/zinnaby", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(findLanguageFolder(places("", "home", c.executable)), *c.found ? (root / c.found).string() : "")
        << c.executable;
}

TEST(PictureFolderPlaces, ThisProgramIsFoundByItsOwnPath) {
  const PictureFolderPlaces places = placesOfThisProgram("");
  EXPECT_TRUE(fs::is_regular_file(places.executable)) << places.executable;
  EXPECT_EQ(fs::path(places.current), fs::current_path());
  EXPECT_FALSE(fs::path(places.installed).is_absolute()) << "a relocated prefix must still work";
  EXPECT_TRUE(fs::is_regular_file(fs::path(places.buildPictures) / "startup.pcx"));
  EXPECT_FALSE(fs::path(places.installedLanguages).is_absolute());
  EXPECT_TRUE(fs::is_regular_file(fs::path(places.buildLanguages) / "de.mo"));
}

}  // namespace
