// SPDX-License-Identifier: GPL-3.0-or-later
// The environment the program started in: its variables, and the folders the XDG base and user
// directories name from them, read one way wherever the program looks.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Environment {
 public:
  // Looks a variable up: its value, or null when it is unset.
  using LookUp = std::function<const char*(const char* name)>;

  // The process's own environment.
  Environment();
  // Another one: a test's, the browser's.
  explicit Environment(LookUp lookUp) : lookUp_(std::move(lookUp)) {}

  // The variable's value; "" when it is unset.
  std::string operator[](const char* name) const;
  // HOME, else the account's home folder, without a slash at its end.
  std::string home() const;
  // XDG_CONFIG_HOME, else ~/.config.
  std::string configHome() const;
  // XDG_STATE_HOME, else ~/.local/state: what is kept from one run to the next.
  std::string stateHome() const;
  // The folders of XDG_CONFIG_DIRS (else /etc/xdg), the most important first.
  std::vector<std::string> configDirs() const;
  // XDG_DATA_HOME, else ~/.local/share.
  std::string dataHome() const;
  // The folders of XDG_DATA_DIRS (else /usr/local/share and /usr/share), the most important first.
  std::vector<std::string> dataDirs() const;
  // One of the desktop's own folders from user-dirs.dirs ("PICTURES" for XDG_PICTURES_DIR);
  // "" when it names none, or names the home folder itself (which the desktop means as none).
  std::string userFolder(const std::string& name) const;

 private:
  LookUp lookUp_;
};

}  // namespace platform
