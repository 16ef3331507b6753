// The portable decimal conversions (the web build's) against the standard
// library's, which the desktop build uses.
#include "platform/decimal_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>

namespace fumac {
namespace {

// Fixed format with no precision gives the shortest digits that read back to the same double. 400
// bytes holds both the largest double's 309 integer digits and the 324 decimals of 5e-324.
std::string standardText(double v) {
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

// Fixed format refuses exponents, and any text left unread also counts as a refusal. A number
// outside double's range sets ec, so it gives nullopt too.
std::optional<double> standardRead(std::string_view t) {
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

TEST(DecimalChars, PortableTextIsTheStandardShortestText) {
  std::vector<double> values = {0.0,     -0.0,    1,      -1,    0.1,    0.2,    0.3,        7.5,
                                1e21,    1e22,    1e-7,   123456789.125, 2.25,   1.0 / 3,    -2.0 / 3,
                                5e-324,  1.7976931348623157e308, 9007199254740993.0, 0.000001, 100,
                                4.35,    0.45,    121,    -20.5};
  // The fixed seed makes every run test the same values.
  std::mt19937_64 rng(19);
  for (int i = 0; i < 5000; ++i) {
    // Any finite double, and the game's own kind: money and days with a few decimals.
    const double any = std::bit_cast<double>(rng());
    // Random bits can be a NaN or an infinity, and those are skipped.
    if (std::isfinite(any)) values.push_back(any);
    // An integer in [-10000000, 10000000] over 10^0..10^3; for example 1234567 over 100 gives
    // 12345.67.
    values.push_back(static_cast<double>(static_cast<std::int64_t>(rng() % 20000001) - 10000000) /
                     std::pow(10.0, static_cast<double>(rng() % 4)));
  }
  for (double v : values) {
    const std::string text = portable::decimalText(v);
    ASSERT_EQ(text, standardText(v)) << std::hexfloat << v;
    // The text must also read back to the exact value, so 0.1 comes back as the same double.
    ASSERT_EQ(portable::readDecimal(text), v) << text;
  }
}

// (Words such as "inf" never reach it: the game's number text is digits only.)
TEST(DecimalChars, PortableReadingTakesAndRefusesWhatTheStandardDoes) {
  // 400 nines overflow, and tiny has its 1 past the 400th decimal, so it underflows. leastDenormal
  // is exactly 5e-324, the smallest positive double.
  const std::string many(400, '9');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const std::string leastDenormal = "0." + std::string(323, '0') + "5";
  for (const std::string& t :
       {std::string("0"), std::string("-0"), std::string("5."), std::string(".5"), std::string("-.5"),
        std::string("."), std::string("-"), std::string(""), std::string("1e5"), std::string("+1"),
        std::string("1..2"), std::string("1.2.3"), std::string(" 1"), std::string("1 "), std::string("--1"),
        std::string("0x10"), std::string("007.50"), many,
        "-" + many, many + ".5", tiny, leastDenormal, std::string("123456789012345678901234567890")}) {
    EXPECT_EQ(portable::readDecimal(t), standardRead(t)) << '"' << t << '"';
  }
}

}  // namespace
}  // namespace fumac
