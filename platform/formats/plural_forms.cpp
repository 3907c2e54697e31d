// SPDX-License-Identifier: GPL-3.0-or-later
// The plural rule's expression read by recursive descent, one function a level of C's operator
// precedence, each computing its value as it reads: a rule is read once to see that it is C, then
// once for each number asked for. A division by 0 gives 0, and the text's length and its brackets'
// depth are bounded, so no header can crash or exhaust it.
#include "platform/formats/plural_forms.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t LongestRule = 1000;
constexpr int DeepestBrackets = 50;

// The binary operators by precedence, loosest first.
constexpr int Levels = 6;
constexpr const char* Operators[Levels][4] = {{"||"},     {"&&"},         {"==", "!="}, {"<=", ">=", "<", ">"},
                                              {"+", "-"}, {"*", "/", "%"}};

unsigned long apply(const char* op, unsigned long a, unsigned long b) {
  switch (op[0]) {
    case '|': return a || b;
    case '&': return a && b;
    case '=': return a == b;
    case '!': return a != b;
    case '<': return op[1] == '=' ? a <= b : a < b;
    case '>': return op[1] == '=' ? a >= b : a > b;
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return b == 0 ? 0 : a / b;
    default: return b == 0 ? 0 : a % b;  // '%'
  }
}

// The expression's value for one number; nothing when the text is not one.
class Evaluation {
 public:
  Evaluation(const std::string& text, unsigned long n) : text_(text), n_(n) {}

  std::optional<unsigned long> whole() {
    const unsigned long value = conditional();
    skipBlanks();
    if (!ok_ || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // Both branches are read, to go on after them; neither has an effect.
  unsigned long conditional() {
    const unsigned long test = binary(0);
    if (!ok_ || !take("?")) return test;
    const unsigned long yes = conditional();
    if (!take(":")) ok_ = false;
    const unsigned long no = ok_ ? conditional() : 0;
    return test ? yes : no;
  }

  unsigned long binary(int level) {
    if (level == Levels) return unary();
    unsigned long left = binary(level + 1);
    for (bool more = ok_; more;) {
      more = false;
      for (const char* op : Operators[level])
        if (op != nullptr && take(op)) {
          left = apply(op, left, binary(level + 1));
          more = ok_;
          break;
        }
    }
    return left;
  }

  unsigned long unary() {
    if (take("!")) return !unary();
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      return n_;
    }
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      unsigned long number = 0;
      for (; at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])); ++at_)
        number = number * 10 + unsigned(text_[at_] - '0');
      return number;
    }
    if (!take("(") || ++depth_ > DeepestBrackets) return fail();
    const unsigned long inner = conditional();
    --depth_;
    return take(")") ? inner : fail();
  }

  // Takes the operator when it comes next ("<" is not the start of "<=", nor "!" of "!=").
  bool take(const char* op) {
    skipBlanks();
    const size_t length = std::strlen(op);
    if (!ok_ || text_.compare(at_, length, op) != 0) return false;
    const bool alone = std::strchr("<>!", op[0]) != nullptr && length == 1;
    if (alone && at_ + 1 < text_.size() && text_[at_ + 1] == '=') return false;
    at_ += length;
    return true;
  }

  void skipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  unsigned long fail() {
    ok_ = false;
    return 0;
  }

  const std::string& text_;
  const unsigned long n_;
  size_t at_ = 0;
  int depth_ = 0;
  bool ok_ = true;
};

}  // namespace

std::optional<PluralForms> PluralForms::read(const std::string& text) {
  if (text.size() > LongestRule) return std::nullopt;
  int forms = 0;
  char expression[LongestRule + 1];
  if (std::sscanf(text.c_str(), " nplurals = %d ; plural = %1000[^;]", &forms, expression) != 2) return std::nullopt;
  PluralForms rule;
  rule.forms_ = forms;
  rule.plural_ = expression;
  if (forms < 1 || forms > 10 || !Evaluation(rule.plural_, 0).whole()) return std::nullopt;
  return rule;
}

int PluralForms::formFor(unsigned long n) const {
  const unsigned long form = Evaluation(plural_, n).whole().value_or(0);
  return form < unsigned(forms_) ? int(form) : 0;
}
