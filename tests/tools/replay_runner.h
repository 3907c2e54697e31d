// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool run as a user runs it, for the tests of its interface and of the options.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The running test's name as a file name: tests run side by side in one folder.
inline std::string TestFileName() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

// What the tool said on standard error in the running test's last run with `tag`.
inline std::string Messages(const std::string& tag = "") { return Slurp(TestFileName() + tag + ".stderr"); }

// Runs the tool on the script file; returns its exit status, its messages in NAME.stderr, NAME
// the test's name plus `tag`.
inline int ReplayFile(const std::string& path, const std::string& extra = "", const std::string& tag = "") {
  const std::string command = std::string(ZINNABY_REPLAY) + " --pictures " + ZINNABY_PICTURES_DIR + " " + extra + " " +
                              path + " 2>" + TestFileName() + tag + ".stderr";
  const int status = std::system(command.c_str());
  return WEXITSTATUS(status);
}

// Runs the tool on a script in a file named after the test, plus `tag` when one test runs it
// more than once.
inline int Replay(const std::string& script, const std::string& extra = "", const std::string& tag = "") {
  const std::string name = TestFileName() + tag;
  std::ofstream(name + ".txt") << script;
  return ReplayFile(name + ".txt", extra, tag);
}

inline std::string Field(const std::string& dump, const std::string& name) {
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
  return "(missing)";
}
