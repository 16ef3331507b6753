// Numbers as the game keeps them: decimal text in the player's regional format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fumac {

// Shortest text that reads back as the same number: no grouping, no exponent,
// whole numbers without a decimal part, fractions with the given separator.
std::string formatNumber(double value, char decimalSeparator);

// Reads a number written by formatNumber. Either decimal separator is taken,
// so a text written under another regional format still reads. Blanks around
// the number are ignored. Anything else is not a number.
std::optional<double> parseNumber(std::string_view text);

}  // namespace fumac
