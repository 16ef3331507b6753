// The dealer in the Rock Club: the first meeting and the seeds, his phone
// number, Big Daddy's number for toluene, the tip about the station, and
// his trading table once the player has rolled his first joints.
#pragma once

#include <memory>

#include "characters/dialogue.h"
#include "characters/trader.h"

namespace fumac {

class Context;

class Dealer : public Trader {
 public:
  explicit Dealer(Context& g);

 private:
  void greet() override;
  std::unique_ptr<Dialogue> dialogue_;
  Control *phoneItem_, *order1_, *order2_, *train_, *rolled_, *stationItem_;
};

}  // namespace fumac
