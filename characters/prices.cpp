#include "characters/prices.h"

#include <cmath>

#include "shell/game.h"

namespace fumac {

void Prices::baseRoll() {
  for (const auto& r : kBaseRoll) g_.s.*r.price = std::floor(r.range * g_.rnd()) + 1;
}

}  // namespace fumac
