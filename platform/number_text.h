// Numbers as the game keeps them: decimal text in the player's regional format.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace fumac {

// Shortest text that reads back as the same number: no grouping, no exponent,
// whole numbers without a decimal part, fractions with the given separator.
std::string formatNumber(double value, char decimalSeparator);

// Reads a number written by formatNumber. Either decimal separator is taken,
// so a text written under another regional format still reads. Blanks around
// the number are ignored. Anything else is not a number.
std::optional<double> parseNumber(std::string_view text);

// A number read from decimal text as an integer of type T: the integer part,
// stopping at T's ends instead of overflowing; NaN gives 0.
template <typename T>
T saturatingInteger(double v) {
  static_assert(std::is_integral_v<T>);
  if (v != v) return 0;
  // The ends as doubles: the lowest is exact, the highest rounds up past T's.
  const double lo = static_cast<double>(std::numeric_limits<T>::min());
  const double hi = static_cast<double>(std::numeric_limits<T>::max());
  if (v <= lo) return std::numeric_limits<T>::min();
  if (v >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

}  // namespace fumac
