#include "platform/decimal_chars.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fumac {

#if defined(__cpp_lib_to_chars)
std::string decimalText(double value) {
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

std::optional<double> readDecimal(std::string_view text) {
  double v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}
#else
std::string decimalText(double value) { return portable::decimalText(value); }
std::optional<double> readDecimal(std::string_view text) { return portable::readDecimal(text); }
#endif

namespace portable {

namespace {

// The C library writes and reads its decimal point as the locale says.
char localePoint() {
  const char* p = std::localeconv()->decimal_point;
  return p && *p ? *p : '.';
}

}  // namespace

std::string decimalText(double value) {
  // Whole numbers, most of what the game shows (and the mirror refreshes
  // every millisecond), are their integer's digits.
  if (value != 0 && std::fabs(value) < 1e15 && value == std::trunc(value)) {
    char digits[24];
    const auto res = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
    return std::string(digits, res.ptr);
  }
  // The shortest significand that reads back: printf rounds correctly, so if
  // any text of p digits reads back as value, its rounding to p digits does.
  char buf[64];
  for (int p = 0; p <= 16; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  // buf is [-]d[.ddd]e(+|-)xx: the digits, and where the point goes.
  std::string out;
  std::string digits;
  const char* c = buf;
  if (*c == '-') out += *c++;
  for (; *c && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') digits += *c;
  const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int whole = exponent + 1;  // digits before the point
  if (whole <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-whole), '0');
    out += digits;
  } else if (static_cast<std::size_t>(whole) >= digits.size()) {
    // A whole number: of the texts of this length that read back, the one
    // closest to the value is its exact digits (1e23 is 99999999999999991611392).
    char large[400];
    std::snprintf(large, sizeof large, "%.0f", std::fabs(value));
    out += large;
  } else {
    out.append(digits, 0, whole);
    out += '.';
    out.append(digits, whole);
  }
  return out;
}

std::optional<double> readDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  bool sawPoint = false, sawDigit = false;
  std::string s(text.substr(0, i));
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      sawDigit = true;
      s += c;
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
      s += localePoint();
    } else {
      return std::nullopt;
    }
  }
  if (!sawDigit) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  // Beyond the largest double, or too small to be told from 0; the smallest
  // (denormal) doubles are numbers still, though the C library flags them.
  if (errno == ERANGE && (v == 0 || std::isinf(v))) return std::nullopt;
  return v;
}

}  // namespace portable

}  // namespace fumac
