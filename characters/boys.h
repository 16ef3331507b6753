// The boys at the morgue: their greeting, their re-rolls while Big Daddy's
// orders are open, and their trading table.
#pragma once

#include <vector>

#include "characters/trader.h"

namespace fumac {

class Context;

class Boys {
 public:
  explicit Boys(Context& g);
  void open();
  void close();

 private:
  template <class Holds>
  void reroll(Holds holds);
  Context& g_;
  Trader trader_;
  Control *words_, *order1_, *order2_;
  std::vector<Control*> menus_;  // disabled while the panel is open
};

}  // namespace fumac
