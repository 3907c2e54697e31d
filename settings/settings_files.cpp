// SPDX-License-Identifier: GPL-3.0-or-later
// Reading settings files line by line, and where they are.
#include "settings/settings_files.h"

#include <sys/stat.h>

#include "platform/formats/text_parts.h"
#include "platform/regular_file.h"

namespace {

constexpr size_t LongestFile = 64 * 1024;  // a settings file is a few lines; more is not one

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

const char* const FileInFolder = "/zinnaby/zinnaby.conf";

}  // namespace

void readSettingsText(const std::string& text, const std::string& fileName, Settings& settings,
                      std::vector<std::string>& problems) {
  int number = 0;
  for (const std::string& whole : linesOf(text)) {
    ++number;
    const std::string line = trimmed(whole.substr(0, whole.find('#')));
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    std::string problem;
    if (equals == std::string::npos)
      problem = "\"" + line + "\" is not a setting: write name = value";
    else
      problem = settings.set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    if (!problem.empty()) problems.push_back(fileName + ":" + std::to_string(number) + ": " + problem);
  }
}

void readSettingsFile(const std::string& path, Settings& settings, std::vector<std::string>& problems, bool named) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {  // no file: nothing set there
    if (named) problems.push_back(path + ": there is no such settings file");
    return;
  }
  std::string text;
  const auto fits = [](const std::string& bytes) { return bytes.size() <= LongestFile; };
  if (!S_ISREG(info.st_mode) || info.st_size > off_t(LongestFile) ||
      platform::ReadRegularFile(path, text, fits).outcome != platform::RegularFileRead::Whole) {
    problems.push_back(path + ": cannot be read as a settings file");
    return;
  }
  readSettingsText(text, path, settings, problems);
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
