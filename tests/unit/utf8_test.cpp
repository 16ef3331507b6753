/*
 * Checks the UTF-8 decoder and encoder against tables of bytes and code points. Decoding must give
 * U+FFFD for every ill-formed sequence and carry on after it. Encoding must turn a surrogate, or a
 * value past U+10FFFF, into U+FFFD.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace fumac {
namespace {

// The well-formed forms decode; every ill-formed one becomes U+FFFD, one for
// each maximal ill-formed part, and what follows it decodes on.
TEST(Utf8, DecodesWellFormedTextAndRefusesWhatTheStandardRefuses) {
  const struct {
    const char* what;
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"ASCII", "Ahoj", U"Ahoj"},
      {"Czech letters", "Fumač žluťoučký", U"Fumač žluťoučký"},
      {"each length's ends", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       U"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
      {"overlong two bytes", "a\xC0\x80" "b", U"a\uFFFD\uFFFDb"},
      {"overlong slash", "\xC1\xAF", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"high surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"low surrogate", "x\xED\xBF\xBFy", U"x\uFFFD\uFFFD\uFFFDy"},
      {"last before surrogates", "\xED\x9F\xBF", U"\uD7FF"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead F5", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lone continuation", "\x80", U"\uFFFD"},
      {"cut short at the end", "a\xE2\x82", U"a\uFFFD"},
      {"cut short before ASCII", "\xF0\x9F\x98" "a", U"\uFFFDa"},
      {"FE and FF", "\xFE\xFF", U"\uFFFD\uFFFD"},
  };
  // Take "\xE0\x80\xAF", which gives three U+FFFD: after E0 the next byte must be A0 to BF, so E0
  // ends alone, and 80 and AF are each a lone continuation. "a\xE2\x82" is a true prefix cut
  // short, so it gives only one.
  for (const auto& c : cases) EXPECT_EQ(utf8::decode(c.bytes), c.expected) << c.what;
}

TEST(Utf8, EncodesOnlyWhatUtf8MayHold) {
  // U+10FFFF, the highest code point, still encodes as its four bytes.
  EXPECT_EQ(utf8::encode(U"Fumač \U0010FFFF"), "Fumač \xF4\x8F\xBF\xBF");
  EXPECT_EQ(utf8::encode(char32_t{0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(utf8::encode(char32_t{0x110000}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace fumac
