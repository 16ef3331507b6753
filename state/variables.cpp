#include "state/variables.h"

#include <cmath>

#include "platform/number_text.h"

namespace fumac {

bool Var::isNumber() const { return parseNumber(text_).has_value(); }

double Var::num() const { return parseNumber(text_).value_or(0.0); }

Var& Var::operator=(double v) {
  text_ = formatNumber(v, *sep_);
  return *this;
}

Int16Var& Int16Var::operator=(double v) {
  if (std::isnan(v)) v = 0;
  v = std::round(v);
  if (v > 32767) v = 32767;
  if (v < -32768) v = -32768;
  v_ = static_cast<std::int16_t>(v);
  return *this;
}

}  // namespace fumac
