// SPDX-License-Identifier: GPL-3.0-or-later
// The plural rule's expression read by recursive descent, one function a level of C's operator
// precedence, into a tree that is then evaluated for each number. A division by 0 gives 0, and
// the text's length and its brackets' depth are bounded, so no header can crash or exhaust it.
#include "platform/formats/plural_forms.h"

#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

struct PluralForms::Expression {
  std::string op;  // "n", a number's "#", "?:", "!" or a binary operator ("==", "%", "&&" ...)
  unsigned long number = 0;
  std::shared_ptr<const Expression> a, b, c;
};

namespace {

using Node = std::shared_ptr<const PluralForms::Expression>;

constexpr size_t LongestRule = 1000;
constexpr int DeepestBrackets = 50;

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  // The whole text as one expression, or null.
  Node whole() {
    Node e = conditional();
    skipBlanks();
    return at_ == text_.size() ? e : nullptr;
  }

 private:
  Node conditional() {
    Node test = binary(0);
    if (!test || !take("?")) return test;
    Node yes = conditional();
    if (!yes || !take(":")) return nullptr;
    Node no = conditional();
    return no ? node("?:", test, yes, no) : nullptr;
  }

  // The binary operators by precedence, loosest first; each level's operands are the next's.
  Node binary(size_t level) {
    static const std::vector<std::vector<const char*>> Levels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == Levels.size()) return unary();
    Node left = binary(level + 1);
    for (bool more = left != nullptr; more;) {
      more = false;
      for (const char* op : Levels[level])
        if (take(op)) {
          Node right = binary(level + 1);
          left = right ? node(op, left, right) : nullptr;
          more = left != nullptr;
          break;
        }
    }
    return left;
  }

  Node unary() {
    if (take("!")) {
      Node operand = unary();
      return operand ? node("!", operand) : nullptr;
    }
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      return node("n");
    }
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      auto number = std::make_shared<PluralForms::Expression>();
      number->op = "#";
      for (; at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])); ++at_)
        number->number = number->number * 10 + unsigned(text_[at_] - '0');
      return number;
    }
    if (!take("(") || ++depth_ > DeepestBrackets) return nullptr;
    Node inner = conditional();
    --depth_;
    return inner && take(")") ? inner : nullptr;
  }

  // Takes the operator when it comes next ("<" is not the start of "<=", nor "!" of "!=").
  bool take(const std::string& op) {
    skipBlanks();
    if (text_.compare(at_, op.size(), op) != 0) return false;
    const char after = at_ + op.size() < text_.size() ? text_[at_ + op.size()] : 0;
    if ((op == "<" || op == ">" || op == "!") && after == '=') return false;
    at_ += op.size();
    return true;
  }

  void skipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  static Node node(const std::string& op, Node a = nullptr, Node b = nullptr, Node c = nullptr) {
    auto e = std::make_shared<PluralForms::Expression>();
    e->op = op;
    e->a = std::move(a), e->b = std::move(b), e->c = std::move(c);
    return e;
  }

  const std::string& text_;
  size_t at_ = 0;
  int depth_ = 0;
};

unsigned long evaluate(const PluralForms::Expression& e, unsigned long n) {
  const std::string& op = e.op;
  if (op == "n") return n;
  if (op == "#") return e.number;
  const unsigned long a = evaluate(*e.a, n);
  if (op == "!") return !a;
  if (op == "?:") return a ? evaluate(*e.b, n) : evaluate(*e.c, n);
  if (op == "&&") return a && evaluate(*e.b, n);
  if (op == "||") return a || evaluate(*e.b, n);
  const unsigned long b = evaluate(*e.b, n);
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == ">") return a > b;
  if (op == "<=") return a <= b;
  if (op == ">=") return a >= b;
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (op == "/") return b == 0 ? 0 : a / b;
  return b == 0 ? 0 : a % b;  // "%"
}

// The value after "name=" up to the next ";" (or the end).
std::optional<std::string> valueOf(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    size_t equals = at + name.size();
    while (equals < text.size() && text[equals] == ' ') ++equals;
    if ((at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1]))) || equals >= text.size() ||
        text[equals] != '=')
      continue;
    const size_t end = text.find(';', equals);
    return text.substr(equals + 1, end == std::string::npos ? std::string::npos : end - equals - 1);
  }
  return std::nullopt;
}

}  // namespace

PluralForms::PluralForms() { plural_ = Parser("n != 1").whole(); }

std::optional<PluralForms> PluralForms::read(const std::string& text) {
  if (text.size() > LongestRule) return std::nullopt;
  const auto forms = valueOf(text, "nplurals"), plural = valueOf(text, "plural");
  if (!forms || !plural) return std::nullopt;
  char* end = nullptr;
  const long count = std::strtol(forms->c_str(), &end, 10);
  if (end == forms->c_str() || count < 1 || count > 10) return std::nullopt;
  Node expression = Parser(*plural).whole();
  if (!expression) return std::nullopt;
  PluralForms rule;
  rule.forms_ = int(count);
  rule.plural_ = std::move(expression);
  return rule;
}

int PluralForms::formFor(unsigned long n) const {
  const unsigned long form = evaluate(*plural_, n);
  return form < unsigned(forms_) ? int(form) : 0;
}
