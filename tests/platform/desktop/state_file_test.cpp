// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's state files: where they are, nothing kept yet, written whole with their folders
// made (through a link, keeping the file's permissions), and what cannot be read or written.
#include "platform/desktop/state_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/environment_map.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

EnvironmentMap environment;

TEST(StateFile, InTheStateFolderOfTheEnvironment) {
  environment = {{"HOME", "/home/mia"}};
  EXPECT_EQ(StateFile::named("prints", environment).where(), "/home/mia/.local/state/zinnaby/prints");
  environment = {{"HOME", "/home/mia"}, {"XDG_STATE_HOME", "/var/kids"}};
  EXPECT_EQ(StateFile::named("prints", environment).where(), "/var/kids/zinnaby/prints");
}

TEST(StateFile, WrittenWholeWithItsFoldersAndReadBack) {
  const fs::path here = fs::absolute("state-home");
  fs::remove_all(here);
  StateFile file((here / "zinnaby/prints").string());
  std::string text = "left over", problem;
  EXPECT_TRUE(file.read(text, problem));
  EXPECT_EQ(text, "") << "nothing kept yet";
  ASSERT_TRUE(file.write("2025-06-01 14:03:22 +0200\n", problem)) << problem;
  EXPECT_EQ(fs::status(here / "zinnaby").permissions(), fs::perms::owner_all) << "a folder for the owner alone";
  ASSERT_TRUE(file.read(text, problem));
  EXPECT_EQ(text, "2025-06-01 14:03:22 +0200\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(here / "zinnaby"), fs::directory_iterator{}), 1)
      << "no temporary file is left beside it";

  // Through a link, to the file it names, whose permissions stay.
  fs::create_directories(here / "elsewhere");
  std::ofstream(here / "elsewhere/kept") << "before\n";
  fs::permissions(here / "elsewhere/kept", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(here / "elsewhere/kept", here / "linked");
  StateFile linked((here / "linked").string());
  ASSERT_TRUE(linked.write("after\n", problem)) << problem;
  EXPECT_TRUE(fs::is_symlink(here / "linked"));
  ASSERT_TRUE(linked.read(text, problem));
  EXPECT_EQ(text, "after\n");
  EXPECT_EQ(fs::status(here / "elsewhere/kept").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(StateFile, AFolderInItsPlaceCannotBeReadOrWritten) {
  const fs::path here = fs::absolute("state-folder");
  fs::remove_all(here);
  fs::create_directories(here / "zinnaby/prints");
  StateFile file((here / "zinnaby/prints").string());
  std::string text, problem;
  EXPECT_FALSE(file.read(text, problem));
  EXPECT_EQ(problem, "it is no file");
  EXPECT_FALSE(file.write("x\n", problem));
  EXPECT_EQ(problem, "Is a directory");
  EXPECT_EQ(std::distance(fs::directory_iterator(here / "zinnaby"), fs::directory_iterator{}), 1)
      << "no temporary file is left beside it";
}

}  // namespace
