// SPDX-License-Identifier: GPL-3.0-or-later
// Reading settings files line by line, and where they are.
#include "settings/settings_files.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/formats/text_parts.h"
#include "platform/regular_file.h"
#include "platform/translation.h"
#include "settings/language.h"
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
  if (lowerCase(name) != "locked") {
    const std::string problem = settings.set(name, value);
    // A code the program has no texts in is taken (English, as always), and said as the line's.
    if (problem.empty() && settingName(name) == "lang" && languageFor(value).empty()) {
      toldOfLanguage(settings.resolved().lang);
      return noTextsIn(settings.resolved().lang);
    }
    return problem;
  }
  if (kind == SettingsFileKind::Computers) return settings.lock(value, fileName);
  // TRANSLATORS: %s is the line, "locked = kiosk" and the like; /etc/xdg/... stays as it is.
  return translated("%s counts only in the computer's settings file, /etc/xdg/zinnaby/zinnaby.conf", {line});
}

}  // namespace

// Changed: a byte-order mark and CRLF line ends, as Notepad writes them, read as any other file.
void readSettingsText(const std::string& text, const std::string& fileName, Settings& settings,
                      std::vector<std::string>& problems, SettingsFileKind kind) {
  int number = 0;
  for (const std::string& whole :
       linesOf(text.rfind(ByteOrderMark, 0) == 0 ? text.substr(ByteOrderMark.size()) : text)) {
    ++number;
    const std::string line = trimmed(whole.substr(0, whole.find('#')));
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
  std::string text;
  const auto fits = [](const std::string& bytes) { return bytes.size() <= LongestFile; };
  if (!S_ISREG(info.st_mode) || info.st_size > off_t(LongestFile) ||
      platform::ReadRegularFile(path, text, fits).outcome != platform::RegularFileRead::Whole) {
    problems.push_back(path + ": " + translated("cannot be read as a settings file"));
    return true;
  }
  readSettingsText(text, path, settings, problems, kind);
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

namespace {

// The setting a line sets (its name as the table has it), or "" for any other line.
std::string settingOfLine(const std::string& line) {
  const std::string used = trimmed(line.substr(0, line.find('#')));
  const size_t equals = used.find('=');
  return equals == std::string::npos ? "" : settingName(trimmed(used.substr(0, equals)));
}

// The line with another value, its spacing and comment kept.
std::string withValue(const std::string& line, const std::string& value) {
  const size_t comment = std::min(line.find('#'), line.size()), equals = line.find('=');
  const std::string old = line.substr(equals + 1, comment - equals - 1), kept = trimmed(old);
  const size_t at = kept.empty() ? old.find_first_not_of(' ') : old.find(kept);
  const std::string before = kept.empty() ? " " : old.substr(0, at);
  const std::string after = kept.empty() ? (comment < line.size() ? " " : "") : old.substr(at + kept.size());
  return line.substr(0, equals + 1) + before + value + after + line.substr(comment);
}

}  // namespace

std::string settingsTextWith(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values) {
  const bool marked = text.rfind(ByteOrderMark, 0) == 0;
  const std::string body = marked ? text.substr(ByteOrderMark.size()) : text;
  const std::string end = body.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::vector<std::string> lines;
  for (size_t start = 0; start < body.size();) {
    const size_t next = std::min(body.find('\n', start), body.size());
    std::string line = body.substr(start, next - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = next + 1;
  }
  std::string added;
  for (const auto& [name, value] : values) {
    size_t last = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
      if (settingOfLine(lines[i]) == name) {
        if (value.empty()) lines[i] = "#" + lines[i];
        last = i;
      }
    if (value.empty()) continue;
    if (last < lines.size())
      lines[last] = withValue(lines[last], value);
    else
      added += name + " = " + value + end;
  }
  std::string written = marked ? ByteOrderMark : "";
  if (lines.empty() && !added.empty())
    written += "# Zinnaby's settings for this account; zinnaby --settings-help lists them all." + end;
  for (const std::string& line : lines) written += line + end;
  return written + added;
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

std::string settingsCheck(const SettingsInForce& read) {
  std::string said;
  if (read.files.empty())
    said += translated("No settings file is in force: Zinnaby plays as it always did.") + "\n";
  else
    said += translated("The settings files in force:") + "\n";
  for (const std::string& file : read.files) said += "  " + file + "\n";
  for (const auto& [name, file] : read.settings.locked()) {
    // TRANSLATORS: %1$s is the computer's settings file, %2$s a setting, %3$s its value there.
    said += translated("%1$s locks %2$s at %3$s", {file, name, read.settings.shown(name)}) + "\n";
  }
  for (const std::string& problem : read.problems) said += problem + "\n";
  if (read.problems.empty()) return said + translated("Every line can be used.") + "\n";
  // TRANSLATORS: %s is a number, 1 or more.
  return said + translated("Lines that cannot be used: %s", {std::to_string(read.problems.size())}) + "\n";
}
