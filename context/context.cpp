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

void Context::resetYearCount() {
  double d = s.den.num();
  yearsCounted = d > 365 ? saturatingInteger<int>(std::floor((d - 1) / 365)) : 0;
}

}  // namespace fumac
