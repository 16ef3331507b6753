// The boys at the morgue: their greeting, their re-rolls while Big Daddy's
// orders are open, and their trading table.
#pragma once

#include <vector>

#include "characters/trader.h"

namespace fumac {

class Game;

class Boys {
 public:
  explicit Boys(Game& g);
  void open();
  void close();

 private:
  template <class Holds>
  void reroll(Holds holds);
  Game& g_;
  Trader trader_;
  Control *words_, *order1_, *order2_;
  std::vector<Control*> menus_;  // disabled while the panel is open
};

}  // namespace fumac
