/*
 * Tests turning numbers into text and back: formatNumber writes a double as its shortest decimal
 * with the given separator, parseNumber takes either separator and gives no value for anything
 * else, and saturatingInteger clamps a double into an integer type's range. Var and Int16Var are
 * checked on top of these.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include "state/variables.h"

namespace fumac {
namespace {

// -0.0 is written as "0", and 1e21 is spelled out in full with no exponent.
TEST(NumberText, WritesShortestDecimalInTheRegionalFormat) {
  struct Case {
    double value;
    char sep;
    const char* text;
  } cases[] = {
      {300, ',', "300"}, {-20, ',', "-20"}, {7.5, ',', "7,5"},   {7.5, '.', "7.5"},
      {0.1, ',', "0,1"}, {-0.0, ',', "0"},  {1e21, ',', "1000000000000000000000"},
      {2.25, ',', "2,25"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.sep), c.text) << c.value;
}

TEST(NumberText, ReadsEitherSeparatorAndRejectsWhatIsNoNumber) {
  EXPECT_EQ(parseNumber("7,5"), 7.5);
  EXPECT_EQ(parseNumber("7.5"), 7.5);
  EXPECT_EQ(parseNumber(" -20 "), -20);
  EXPECT_EQ(parseNumber("+3"), 3);
  // Exponents, repeated separators and stray signs all count as no number.
  for (const char* bad : {"", " ", "abc", "1,2,3", "1.2.3", "12a", "--1", "1-", ",", "1e5"})
    EXPECT_FALSE(parseNumber(bad).has_value()) << '"' << bad << '"';
}

TEST(NumberText, RoundTripsEveryHalfUnderBothSeparators) {
  for (char sep : {',', '.'}) {
    for (int i = -2000; i <= 2000; ++i) {
      // Every half from -1000 to 1000 is exact in binary, so formatting and then parsing it must
      // give the same value back.
      double v = i / 2.0;
      EXPECT_EQ(parseNumber(formatNumber(v, sep)), v);
    }
  }
}

TEST(Variables, TextThatIsNoNumberReadsAsZeroAndSumsStayExact) {
  const char sep[] = ",";
  Var v(sep);
  EXPECT_EQ(v.num(), 0);  // never set
  v.setText("nesmysl");
  EXPECT_EQ(v.num(), 0);
  v = 0;
  for (int i = 0; i < 3; ++i) v += 2.5;
  EXPECT_EQ(v.text(), "7,5");
}

TEST(Variables, SixteenBitIntegersStopAtTheirEnds) {
  Int16Var s;
  // 32760 + 100 stops at 32767 and does not wrap.
  s = 32760;
  s += 100;
  EXPECT_EQ(s.value(), 32767);
  s = -32760;
  s -= 100;
  EXPECT_EQ(s.value(), -32768);
}

TEST(NumberText, IntegersFromNumbersStopAtTheTypesEnds) {
  struct Case {
    double value;
    int asInt;
    std::int16_t asShort;
  } cases[] = {
      {0, 0, 0},
      {7.9, 7, 7},
      {-7.9, -7, -7},
      {1e12, 2147483647, 32767},
      {-1e12, -2147483647 - 1, -32768},
      {1e300, 2147483647, 32767},
      {std::numeric_limits<double>::infinity(), 2147483647, 32767},
      {-std::numeric_limits<double>::infinity(), -2147483647 - 1, -32768},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {2147483647.5, 2147483647, 32767},
  };
  // Fractions are cut toward zero, so 7.9 gives 7 and -7.9 gives -7. Values past the range and
  // infinities clamp to the ends, and NaN gives 0.
  for (const auto& c : cases) {
    EXPECT_EQ(saturatingInteger<int>(c.value), c.asInt) << c.value;
    EXPECT_EQ(saturatingInteger<std::int16_t>(c.value), c.asShort) << c.value;
  }
  EXPECT_EQ(saturatingInteger<long long>(1e300), std::numeric_limits<long long>::max());
}

}  // namespace
}  // namespace fumac
