// The dealer in the Rock Club: the first meeting and the seeds, his phone
// number, Big Daddy's number for toluene, the tip about the station, and
// his trading table once the player has rolled his first joints.
#pragma once

#include <memory>
#include <vector>

#include "characters/dialogue.h"
#include "characters/trader.h"

namespace fumac {

class Context;

class Dealer {
 public:
  explicit Dealer(Context& g);
  void open();
  void close();

 private:
  void reroll();
  Context& g_;
  Trader trader_;
  std::unique_ptr<Dialogue> dialogue_;
  Control *phoneItem_, *order1_, *order2_, *train_, *rolled_, *stationItem_;
  Control *choice1_, *choice2_, *choice4_;
  std::vector<Control*> menus_;  // disabled while the panel is open
};

}  // namespace fumac
