// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the settings window: each setting of the table with the value the files in force
// give it, stepped on or back or typed by the grown-up, and the changes saving writes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settings/settings.h"

struct WindowRow {
  SettingInfo setting;
  std::string value;     // as a file writes it ("on", "5", "~/Kids"); "" while nothing gives it
  std::string given;     // the value the files gave it
  std::string lockedBy;  // the computer's file that locks it; "" when none does
};

class WindowRows {
 public:
  // The rows of the table a settings window offers, from the settings of the files in force.
  explicit WindowRows(const Settings& inForce);

  const std::vector<WindowRow>& rows() const { return rows_; }
  // Steps the row's value on (+1) or back (-1) through what it may be; false when it has no such
  // values (a folder, a list) or is locked.
  bool step(size_t row, int direction);
  // Whether the row's value is a text the grown-up types (a folder, a list of names).
  bool typed(size_t row) const;
  // Gives the row a typed value: "" when it can be used, else what is wrong; an empty text is the
  // default.
  std::string type(size_t row, const std::string& text);
  // The row's value as the window shows it, in the program's language; and its default so.
  std::string shown(size_t row) const;
  std::string shownDefault(size_t row) const;
  // The settings whose values the grown-up changed, with their new values, in the table's order.
  std::vector<std::pair<std::string, std::string>> changes() const;

 private:
  std::vector<std::string> valuesOf(const WindowRow& row) const;  // what stepping goes through
  std::vector<WindowRow> rows_;
  std::vector<std::string> folderBeforeOff_;  // a folder row's folder, to come back to after off
};
