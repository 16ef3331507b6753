// A language's rule for the form of a text with a number in it, as a
// catalogue's header writes it ("nplurals=3; plural=(n==1) ? 0 : ...;"): the
// C expression of gettext, with n, numbers, ! * / % + - < > <= >= == != && ||
// ?: and parentheses.
#pragma once

#include <string>
#include <string_view>

namespace fumac {

class PluralRule {
 public:
  // English's rule, (n != 1) of two forms.
  PluralRule() = default;
  // Reads a header's "Plural-Forms:" value; an unreadable one, or one that
  // picks a form the language does not have, leaves the default.
  static PluralRule parse(std::string_view pluralForms);

  int forms() const { return forms_; }
  // The form for n, 0 <= form < forms(); a negative n counts as its size.
  int form(long long n) const;
  bool valid() const { return valid_; }

 private:
  int forms_ = 2;
  std::string expression_ = "n != 1";
  bool valid_ = false;
};

}  // namespace fumac
