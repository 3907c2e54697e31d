// SPDX-License-Identifier: GPL-3.0-or-later
// A few lines a backend keeps for the machine from one run to the next: a file on the desktop, the
// browser's storage in the browser. This one keeps nothing, as the machine the program was
// written for kept nothing.
#pragma once

#include <string>

namespace platform {

class KeptText {
 public:
  virtual ~KeptText() = default;
  // The text kept last ("" when there is none); false, with what is wrong, when it cannot be read.
  virtual bool read(std::string& text, std::string& problem) {
    text.clear();
    problem.clear();
    return true;
  }
  // Keeps the text in place of the one before; false, with what is wrong, when it cannot.
  virtual bool write(const std::string&, std::string& problem) {
    problem.clear();
    return true;
  }
  // Where it is kept, as a line to a grown-up names it.
  virtual std::string where() const { return ""; }
};

}  // namespace platform
