// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop keeps from one run to the next: a file of the XDG state folder
// ($XDG_STATE_HOME/zinnaby/NAME, else ~/.local/state/zinnaby/NAME), written whole or not at all.
#pragma once

#include <string>

#include "platform/environment.h"
#include "platform/kept_text.h"

namespace platform {

class StateFile : public KeptText {
 public:
  explicit StateFile(std::string path) : path_(std::move(path)) {}
  // The file `name` of the environment's state folder.
  static StateFile named(const std::string& name, const Environment& environment = Environment());

  bool read(std::string& text, std::string& problem) override;
  bool write(const std::string& text, std::string& problem) override;
  std::string where() const override { return path_; }

 private:
  std::string path_;
};

}  // namespace platform
