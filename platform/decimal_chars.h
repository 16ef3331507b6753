// Doubles to and from plain decimal text: no exponent, the fewest digits that
// read back as the same number. The standard library's <charconv> does this
// where it has floating-point conversions; the portable forms do the same by
// way of the C library, for standard libraries whose <charconv> has integers
// only (the web toolchain's).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fumac {

// As std::to_chars(..., value, std::chars_format::fixed); value is finite.
std::string decimalText(double value);

// As std::from_chars(..., std::chars_format::fixed) taking the whole text of
// an optional '-' and digits with at most one '.'; nothing when the text is
// no such number or lies beyond what a double holds.
std::optional<double> readDecimal(std::string_view text);

namespace portable {
std::string decimalText(double value);
std::optional<double> readDecimal(std::string_view text);
}  // namespace portable

}  // namespace fumac
