// SPDX-License-Identifier: GPL-3.0-or-later
// The variables, and the XDG folders as the base directory and user directory specifications
// make them from the variables.
#include "platform/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/formats/text_parts.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

std::string withoutEndSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

Environment::Environment() : lookUp_([](const char* name) { return static_cast<const char*>(std::getenv(name)); }) {}

std::string Environment::operator[](const char* name) const {
  const char* value = lookUp_(name);
  return value != nullptr ? value : "";
}

std::string Environment::home() const {
  std::string home = (*this)["HOME"];
  if (home.empty())
    if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
  return withoutEndSlashes(home);
}

std::string Environment::configHome() const {
  const std::string configHome = (*this)["XDG_CONFIG_HOME"];
  return configHome.empty() ? home() + "/.config" : configHome;
}

std::string Environment::stateHome() const {
  const std::string stateHome = (*this)["XDG_STATE_HOME"];
  return stateHome.empty() ? home() + "/.local/state" : stateHome;
}

std::vector<std::string> Environment::configDirs() const {
  std::string list = (*this)["XDG_CONFIG_DIRS"];
  if (list.empty()) list = "/etc/xdg";
  return partsOf(list, ':');
}

std::string Environment::dataHome() const {
  const std::string dataHome = (*this)["XDG_DATA_HOME"];
  return dataHome.empty() ? home() + "/.local/share" : dataHome;
}

std::vector<std::string> Environment::dataDirs() const {
  std::string list = (*this)["XDG_DATA_DIRS"];
  if (list.empty()) list = "/usr/local/share:/usr/share";
  return partsOf(list, ':');
}

// A line XDG_<NAME>_DIR="$HOME/..." or an absolute path.
std::string Environment::userFolder(const std::string& name) const {
  const std::string home = this->home(), key = "XDG_" + name + "_DIR=\"";
  std::string dirs;
  ReadRegularFile(configHome() + "/user-dirs.dirs", dirs, [](const std::string&) { return true; });
  for (const std::string& line : linesOf(dirs)) {
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    value = withoutEndSlashes(value);
    return value.empty() || value[0] != '/' || value == home ? "" : value;
  }
  return "";
}

}  // namespace platform
