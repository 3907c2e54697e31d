// SPDX-License-Identifier: GPL-3.0-or-later
// Reading settings files line by line, and where they are.
#include "settings/settings_files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/translation.h"
#include "settings/setting_values.h"

namespace {

constexpr size_t LongestFile = 64 * 1024;          // a settings file is a few lines; more is not one
const std::string ByteOrderMark = "\xEF\xBB\xBF";  // what Notepad puts before a UTF-8 text

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

const char* const FileInFolder = "/zinnaby/zinnaby.conf";

// One line "name = value" (the comment gone): "" when it could be used, else what is wrong.
std::string readLine(const std::string& line, const std::string& fileName, Settings& settings, SettingsFileKind kind) {
  const size_t equals = line.find('=');
  // TRANSLATORS: %s is a line of a settings file; "name = value" stays as it is.
  if (equals == std::string::npos) return translated("\"%s\" is not a setting: write name = value", {line});
  const std::string name = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
  if (lowerCase(name) != "locked") return settings.set(name, value);
  if (kind == SettingsFileKind::Computers) return settings.lock(value, fileName);
  // TRANSLATORS: %s is the line, "locked = kiosk" and the like; /etc/xdg/... stays as it is.
  return translated("%s counts only in the computer's settings file, /etc/xdg/zinnaby/zinnaby.conf", {line});
}

}  // namespace

void readSettingsText(const std::string& text, const std::string& fileName, Settings& settings,
                      std::vector<std::string>& problems, SettingsFileKind kind) {
  std::istringstream lines(text.rfind(ByteOrderMark, 0) == 0 ? text.substr(ByteOrderMark.size()) : text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    if (const std::string problem = readLine(line, fileName, settings, kind); !problem.empty())
      problems.push_back(fileName + ":" + std::to_string(number) + ": " + problem);
  }
}

bool readSettingsFile(const std::string& path, Settings& settings, std::vector<std::string>& problems, bool named,
                      SettingsFileKind kind) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {  // no file: nothing set there
    if (named) problems.push_back(path + ": " + translated("there is no such settings file"));
    return false;
  }
  std::ifstream in;
  if (S_ISREG(info.st_mode) && info.st_size <= off_t(LongestFile)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    problems.push_back(path + ": " + translated("cannot be read as a settings file"));
    return true;
  }
  std::stringstream text;
  text << in.rdbuf();
  readSettingsText(text.str(), path, settings, problems, kind);
  return true;
}

std::vector<std::string> settingsFiles(const platform::Environment& environment) {
  std::vector<std::string> files;
  for (const std::string& folder : environment.configDirs()) files.insert(files.begin(), folder + FileInFolder);
  files.push_back(userSettingsFile(environment));
  return files;
}

std::string userSettingsFile(const platform::Environment& environment) {
  return environment.configHome() + FileInFolder;
}

SettingsInForce readSettingsInForce(const platform::Environment& environment, const std::string& given) {
  SettingsInForce read;
  std::vector<std::string> files = settingsFiles(environment);
  const std::string users = files.back();
  files.pop_back();
  Settings computers;
  for (const std::string& file : files)
    if (readSettingsFile(file, computers, read.problems, false, SettingsFileKind::Computers))
      read.files.push_back(file);
  if (given.empty()) {
    read.settings = computers;
    read.settings.holdLocks();
    if (readSettingsFile(users, read.settings, read.problems)) read.files.push_back(users);
    return read;
  }
  // Changed: --settings FILE stands for the files, but not for the computer's locks, which a
  // child's command line would otherwise undo.
  computers.holdLocks();
  read.settings.holdLocksOf(computers);
  if (computers.locked().empty()) read = SettingsInForce{};  // then the computer's files are not in force
  if (readSettingsFile(given, read.settings, read.problems, true)) read.files.push_back(given);
  return read;
}
