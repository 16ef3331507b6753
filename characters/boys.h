// The boys at the morgue: their greeting, their re-rolls while Big Daddy's
// orders are open, and their trading table.
#pragma once

#include "characters/trader.h"

namespace fumac {

class Context;

class Boys : public Trader {
 public:
  explicit Boys(Context& g);

 private:
  void greet() override;
  template <class Holds>
  void reroll(Holds holds);
  Control *order1_, *order2_;
};

}  // namespace fumac
