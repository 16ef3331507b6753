/*
 * Builds the three windows, finds one by name, and counts the year turns the day counter has
 * passed.
 */
#include "context/context.h"

#include <cmath>

#include "platform/number_text.h"

namespace fumac {

Context::Context(Platform& platform)
    : pf(platform),
      intro("Uvod", platform.observerSlot()),
      home("Form2", platform.observerSlot()),
      second("hra2", platform.observerSlot()) {
  s.setDecimalSeparator(pf.decimalSeparator());
}

Window* Context::window(const std::string& name) {
  for (Window* w : windows())
    if (w->name() == name) return w;
  return nullptr;
}

void Context::resetYearCount() { yearsCounted = yearsPassed(s.den.num()); }

// Worked example: day 366 gives floor(365 / 365) = 1, day 731 gives 2, and any day up to 365 gives
// 0.
int Context::yearsPassed(double day) { return day > 365 ? saturatingInteger<int>(std::floor((day - 1) / 365)) : 0; }

}  // namespace fumac
