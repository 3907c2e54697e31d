// SPDX-License-Identifier: GPL-3.0-or-later
// A language's plural rule as a catalogue's header gives it, "nplurals=3; plural=(n==1 ? 0 :
// ...);": which of its forms a text takes for a number. The expression is C's, read by a parser
// of its own (numbers, n, the arithmetic, comparison and logical operators, ?: and brackets),
// never run as code; one that cannot be read is refused.
#pragma once

#include <optional>
#include <string>

class PluralForms {
 public:
  // English's rule, as gettext's without a header: one form for 1, the other for the rest.
  PluralForms() = default;
  // The rule of a header line's text after "Plural-Forms:"; nothing when it is not one.
  static std::optional<PluralForms> read(const std::string& text);
  // The form for the number: 0 to forms() - 1; 0 where the rule says one it does not have.
  int formFor(unsigned long n) const;
  int forms() const { return forms_; }

 private:
  int forms_ = 2;
  std::string plural_ = "n != 1";  // the expression, read anew for each number
};
