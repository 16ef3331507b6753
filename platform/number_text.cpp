/*
 * Turns numbers into the player's decimal text and back: decimalText and readDecimal handle the
 * digits, while these functions handle the separator, the sign and the blanks.
 */
#include "platform/number_text.h"

#include <cmath>

#include "platform/decimal_chars.h"

namespace fumac {

std::string formatNumber(double value, char decimalSeparator) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) value = 0;  // no "-0"
  std::string out = decimalText(value);
  for (char& c : out) {
    if (c == '.') c = decimalSeparator;
  }
  return out;
}

std::optional<double> parseNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  if (b == e) return std::nullopt;
  std::string_view t = text.substr(b, e - b);
  // Read often (every tick), so short texts are parsed without allocating.
  char small[64];
  std::string large;
  char* s = small;
  if (t.size() >= sizeof small) {
    large.assign(t);
    s = large.data();
  } else {
    t.copy(small, t.size());
  }
  const std::size_t n = t.size();
  bool sawSep = false, sawDigit = false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = s[i];
    // A sign counts only as the first character, so "+-1" and "1-" fail; "-" alone fails later for
    // lack of a digit.
    if (c == '-' || c == '+') {
      if (i != 0) return std::nullopt;
    } else if (c == ',' || c == '.') {
      if (sawSep) return std::nullopt;
      sawSep = true;
      // Either separator becomes '.', so "-3,5" reaches readDecimal as "-3.5"; a second separator,
      // as in "1.000,5", fails.
      s[i] = '.';
    } else if (c >= '0' && c <= '9') {
      sawDigit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!sawDigit) return std::nullopt;
  const char* first = s;
  // Only the plus sign is dropped here; a minus stays for readDecimal.
  if (*first == '+') ++first;
  return readDecimal(std::string_view(first, s + n - first));
}

}  // namespace fumac
