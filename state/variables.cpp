/*
 * Converts the variables to and from numbers: text through the regional number format, 16-bit
 * values rounded and held at the range's ends.
 */
#include "state/variables.h"

#include <cmath>

#include "platform/number_text.h"

namespace fumac {


double Var::num() const { return parseNumber(text_).value_or(0.0); }

Var& Var::operator=(double v) {
  text_ = formatNumber(v, *sep_);
  return *this;
}

Int16Var& Int16Var::operator=(double v) {
  v_ = saturatingInteger<std::int16_t>(std::round(v));
  return *this;
}

}  // namespace fumac
