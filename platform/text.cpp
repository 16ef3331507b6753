/*
 * Renders marked texts. A Text holds a Msg or verbatim text plus argument Texts; render picks a
 * pattern, either from the catalogue set by showCatalogue when translating or from the Czech, and
 * fills its placeholders with each argument rendered the same way.
 */
#include "platform/text.h"

#include "platform/catalogue.h"

namespace fumac {

namespace {
const Catalogue* g_catalogue = nullptr;

// Czech's forms: 1; 2 to 4; the rest (0, 5 and up, and the negatives alike).
const char* czechForm(const Msg& m, long long n) {
  if (n == 1) return m.id;
  if (n >= 2 && n <= 4) return m.few;
  return m.many;
}
}  // namespace

void showCatalogue(const Catalogue* c) { g_catalogue = c; }
const Catalogue* shownCatalogue() { return g_catalogue; }

Text Text::verbatim(std::string s) {
  Text t;
  t.verbatim_ = std::move(s);
  return t;
}

Text& Text::arg(const Text& t) {
  args_.push_back(t);
  return *this;
}

Text& Text::arg(std::string_view s) { return arg(verbatim(std::string(s))); }

// Only the first number argument sets the count, and only if count() was not called before; a
// later count() always overrides it.
Text& Text::arg(long long n) {
  if (!hasCount_) {
    count_ = n;
    hasCount_ = true;
  }
  return arg(verbatim(std::to_string(n)));
}

Text& Text::count(long long n) {
  count_ = n;
  hasCount_ = true;
  return *this;
}

std::string Text::source() const { return render(false); }
std::string Text::shown() const { return render(true); }

std::string Text::render(bool translate) const {
  if (msg_.id == nullptr) return verbatim_;
  const char* pattern = nullptr;
  if (translate && g_catalogue != nullptr) {
    pattern = msg_.plural() ? g_catalogue->findPlural(msg_.context, msg_.id, count_)
                            : g_catalogue->find(msg_.context, msg_.id);
  }
  // With no catalogue or no entry, it falls back to the Czech, choosing the plural form by count_
  // (0 when none was set).
  if (pattern == nullptr) pattern = msg_.plural() ? czechForm(msg_, count_) : msg_.id;
  if (args_.empty()) return pattern;
  std::vector<std::string> filled;
  filled.reserve(args_.size());
  for (const Text& a : args_) filled.push_back(a.render(translate));
  return fillPlaceholders(pattern, filled);
}

// The strings pointed to are compared, not the pointers, so equal texts from different literals
// match.
bool Text::operator==(const Text& o) const {
  auto same = [](const char* a, const char* b) {
    return a == b || (a != nullptr && b != nullptr && std::string_view(a) == b);
  };
  return same(msg_.context, o.msg_.context) && same(msg_.id, o.msg_.id) && same(msg_.few, o.msg_.few) &&
         same(msg_.many, o.msg_.many) && verbatim_ == o.verbatim_ && args_ == o.args_ &&
         count_ == o.count_ && hasCount_ == o.hasCount_;
}

// Example: "{2} z {1}" with arguments a and b gives "b z a"; a number with no argument gives
// nothing, and "{{" gives one brace.
std::string fillPlaceholders(std::string_view p, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(p.size() + 16);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '{' && i + 1 < p.size() && p[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (p[i] == '{' && i + 2 < p.size() && p[i + 1] >= '1' && p[i + 1] <= '9' && p[i + 2] == '}') {
      std::size_t n = static_cast<std::size_t>(p[i + 1] - '1');
      if (n < args.size()) out += args[n];
      i += 2;
    } else {
      out += p[i];
    }
  }
  return out;
}

}  // namespace fumac
