// SPDX-License-Identifier: GPL-3.0-or-later
// An environment of a test's own: the variables its map holds and no others, read as the program
// reads the environment.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/environment.h"

class EnvironmentMap {
 public:
  EnvironmentMap()
      : environment_([this](const char* name) {
          const auto found = variables_.find(name);
          return found == variables_.end() ? nullptr : found->second.c_str();
        }) {}
  EnvironmentMap(const EnvironmentMap&) = delete;

  EnvironmentMap& operator=(std::map<std::string, std::string> variables) {
    variables_ = std::move(variables);
    return *this;
  }
  std::string& operator[](const std::string& name) { return variables_[name]; }
  void clear() { variables_.clear(); }
  operator const platform::Environment&() const { return environment_; }  // NOLINT: it stands for one

 private:
  std::map<std::string, std::string> variables_;
  platform::Environment environment_;
};
