// The homeless man at the station: the tip about Šluknov, the insult that
// closes him for the run, and his table for cocaine and pervitin.
#pragma once

#include <memory>

#include "characters/dialogue.h"
#include "characters/trader.h"

namespace fumac {

class Context;

class Homeless : public Trader {
 public:
  explicit Homeless(Context& g);

 private:
  void greet() override;
  std::unique_ptr<Dialogue> dialogue_;
};

}  // namespace fumac
