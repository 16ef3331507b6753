/*
 * Rolls every good's shared price, in kRollOrder, as floor(rollRange × draw) + 1.
 */
#include "characters/prices.h"

#include <cmath>

#include "shell/game.h"
#include "state/goods.h"

namespace fumac {

void Prices::baseRoll() {
  for (Good id : kRollOrder) {
    const GoodRow& row = good(id);
    g_.s.*row.price = std::floor(row.rollRange * g_.rnd()) + 1;
  }
}

}  // namespace fumac
