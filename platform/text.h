// A text the player sees. The game is written in Czech, and each of its texts
// is marked where it stands (a table row, a line of code) so that the
// extractor finds it:
//
//   N_("Jsi doma")                      a text
//   NC_("menu", "Konec")                a text with a context, where one Czech
//                                       word has two meanings
//   NP_("{1} den", "{1} dny", "{1} dní")  a text with a number in it: Czech's
//                                       three forms (1; 2 to 4; the rest)
//
// A marked text becomes a Text, with its arguments filled in by number
// ("Dal sis {1} za {2}Kč"), so that another language may put them in another
// order. A Text keeps the Czech it stands for (what the game compares, what
// scenario files and saves speak) and is looked up in the catalogue of the
// language shown only when it is shown: the control model, the state and the
// save files stay the same whatever the player reads.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fumac {

struct Msg {
  const char* context = nullptr;  // nullptr: none
  const char* id = nullptr;       // the Czech text, "{1}".."{9}" its arguments
  const char* few = nullptr;      // with NP_: the forms for 2-4 and for the rest
  const char* many = nullptr;
  constexpr bool plural() const { return few != nullptr; }
};

#define N_(text) (::fumac::Msg{nullptr, text, nullptr, nullptr})
#define NC_(context, text) (::fumac::Msg{context, text, nullptr, nullptr})
#define NP_(one, few, many) (::fumac::Msg{nullptr, one, few, many})

class Text {
 public:
  Text() = default;
  Text(Msg m) : msg_(m) {}  // NOLINT: a marked row is a text
  // What is shown as it stands in any language: a name the player typed, a
  // number, a date.
  static Text verbatim(std::string s);

  // Fills the next "{n}": a marked text, or something shown as it stands.
  Text& arg(const Text& t);
  Text& arg(std::string_view s);
  Text& arg(const char* s) { return arg(std::string_view(s)); }
  Text& arg(long long n);
  Text& arg(int n) { return arg(static_cast<long long>(n)); }
  // The number an NP_ text's form is chosen by (its first number argument
  // when not given).
  Text& count(long long n);

  bool empty() const { return msg_.id == nullptr && verbatim_.empty(); }
  bool marked() const { return msg_.id != nullptr; }
  const Msg& msg() const { return msg_; }
  const std::vector<Text>& args() const { return args_; }

  // The text in Czech, arguments filled in.
  std::string source() const;
  // The text in the language shown now (platform/catalogue.h).
  std::string shown() const;

  bool operator==(const Text& o) const;

 private:
  std::string render(bool translate) const;
  Msg msg_;
  std::string verbatim_;
  std::vector<Text> args_;
  long long count_ = 0;
  bool hasCount_ = false;
};

// tr(N_("Dal sis {1} za {2}Kč"), drinkName, price)
template <typename... A>
Text tr(Msg m, const A&... a) {
  Text t(m);
  (t.arg(a), ...);
  return t;
}

// Fills "{1}".."{9}" of a pattern with the given texts; "{{" is a brace.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace fumac
