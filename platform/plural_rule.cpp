/*
 * Evaluates a catalogue's plural expression for a number and reads a "Plural-Forms" value into a
 * PluralRule. Evaluator parses and computes in one pass, with one method per precedence level from
 * ternary down to primary, all in unsigned 64-bit arithmetic; an error sets failed_, and run()
 * then gives nothing. parse keeps a rule only after trying it on every n below 1000, and form
 * falls back to a fixed choice when an evaluation fails.
 */
#include "platform/plural_rule.h"

#include <cctype>
#include <optional>

namespace fumac {

namespace {

// A recursive evaluator over the expression's text, by C's precedence.
class Evaluator {
 public:
  Evaluator(std::string_view text, unsigned long long n) : s_(text), n_(n) {}

  std::optional<unsigned long long> run() {
    unsigned long long v = ternary();
    skip();
    // Text that no level consumed, such as an unmatched ")" or leftover digits, makes the whole
    // expression unreadable.
    if (failed_ || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool eat(std::string_view op) {
    skip();
    if (s_.substr(pos_, op.size()) != op) return false;
    // "<" is not the start of "<=", "!" not of "!=", "=" never alone.
    if (op.size() == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' && (op == "<" || op == ">" || op == "!"))
      return false;
    if (op.size() == 1 && pos_ + 1 < s_.size() && ((op == "&" && s_[pos_ + 1] == '&') || (op == "|" && s_[pos_ + 1] == '|')))
      return false;
    pos_ += op.size();
    return true;
  }
  unsigned long long ternary() {
    unsigned long long c = logicalOr();
    if (!eat("?")) return c;
    // Both branches are parsed and evaluated, and recursing on each side makes "a ? b : c ? d : e"
    // group to the right.
    unsigned long long a = ternary();
    if (!eat(":")) failed_ = true;
    unsigned long long b = ternary();
    return c ? a : b;
  }
  unsigned long long logicalOr() {
    unsigned long long v = logicalAnd();
    while (eat("||")) {
      unsigned long long r = logicalAnd();
      v = (v || r) ? 1 : 0;
    }
    return v;
  }
  unsigned long long logicalAnd() {
    unsigned long long v = equality();
    while (eat("&&")) {
      unsigned long long r = equality();
      v = (v && r) ? 1 : 0;
    }
    return v;
  }
  unsigned long long equality() {
    unsigned long long v = relation();
    for (;;) {
      if (eat("==")) v = v == relation();
      else if (eat("!=")) v = v != relation();
      else return v;
    }
  }
  unsigned long long relation() {
    unsigned long long v = sum();
    for (;;) {
      if (eat("<=")) v = v <= sum();
      else if (eat(">=")) v = v >= sum();
      else if (eat("<")) v = v < sum();
      else if (eat(">")) v = v > sum();
      else return v;
    }
  }
  unsigned long long sum() {
    unsigned long long v = product();
    for (;;) {
      if (eat("+")) v += product();
      else if (eat("-")) v -= product();
      else return v;
    }
  }
  unsigned long long product() {
    unsigned long long v = unary();
    for (;;) {
      if (eat("*")) {
        v *= unary();
      } else if (eat("/") || eat("%")) {
        const bool div = s_[pos_ - 1] == '/';
        unsigned long long r = unary();
        // Division or remainder by zero fails the run instead of trapping, even inside a branch
        // the ternary does not choose.
        if (r == 0) {
          failed_ = true;
          return 0;
        }
        v = div ? v / r : v % r;
      } else {
        return v;
      }
    }
  }
  unsigned long long unary() {
    if (eat("!")) return !unary();
    return primary();
  }
  unsigned long long primary() {
    skip();
    // depth_ counts every primary read in one run and is never lowered, so more than 64 operands
    // or nested parentheses fail the expression.
    if (++depth_ > 64 || pos_ >= s_.size()) {
      failed_ = true;
      return 0;
    }
    if (s_[pos_] == 'n') {
      ++pos_;
      return n_;
    }
    if (std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      unsigned long long v = 0;
      // Once the value reaches 10^9 no more digits are taken, so a longer number leaves digits
      // behind and run() fails.
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) && v < 1000000000ULL)
        v = v * 10 + static_cast<unsigned long long>(s_[pos_++] - '0');
      return v;
    }
    if (eat("(")) {
      unsigned long long v = ternary();
      if (!eat(")")) failed_ = true;
      return v;
    }
    failed_ = true;
    return 0;
  }

  std::string_view s_;
  unsigned long long n_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool failed_ = false;
};

// Gives the text between the first occurrence of name and the next ';', or empty when either is
// missing; "nplurals=2; plural=n != 1;" yields "2" and "n != 1".
std::string_view field(std::string_view header, std::string_view name) {
  const std::size_t at = header.find(name);
  if (at == std::string_view::npos) return {};
  std::string_view rest = header.substr(at + name.size());
  const std::size_t end = rest.find(';');
  return end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
}

}  // namespace

PluralRule PluralRule::parse(std::string_view pluralForms) {
  PluralRule r;
  const std::string_view count = field(pluralForms, "nplurals=");
  const std::string_view expr = field(pluralForms, "plural=");
  // The count must be one digit from 1 to 6 right after "nplurals=", so " 3" or "10" keep the
  // default.
  if (count.size() != 1 || count[0] < '1' || count[0] > '6' || expr.empty()) return r;
  PluralRule candidate;
  candidate.forms_ = count[0] - '0';
  candidate.expression_ = std::string(expr);
  // Every form the rule picks must be one the language has.
  for (unsigned long long n = 0; n < 1000; ++n) {
    const auto v = Evaluator(candidate.expression_, n).run();
    // Any failed or out-of-range value for n from 0 to 999 returns the default rule, which is not
    // valid.
    if (!v || *v >= static_cast<unsigned long long>(candidate.forms_)) return r;
  }
  candidate.valid_ = true;
  return candidate;
}

int PluralRule::form(long long n) const {
  // Negating in unsigned arithmetic gives the size even for the lowest long long, whose magnitude
  // has no signed value.
  const unsigned long long size = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const auto v = Evaluator(expression_, size).run();
  // A failed evaluation gives form 0 for 1 and the last form otherwise; under the default "n != 1"
  // the expression itself gives 0 for n = 1 and 1 for n = 5.
  if (!v || *v >= static_cast<unsigned long long>(forms_)) return size == 1 ? 0 : forms_ - 1;
  return static_cast<int>(*v);
}

}  // namespace fumac
