#include "state/goods.h"

#include <cmath>

namespace fumac {

void baseRoll(GameState& s, RandomSource& random) {
  for (Good id : kRollOrder) {
    const GoodRow& row = good(id);
    // Example: a joint, with range 50 and a draw of 0.5, gets floor(25) + 1 = 26.
    s.*row.price = std::floor(row.rollRange * random.next()) + 1;
  }
}

}  // namespace fumac
