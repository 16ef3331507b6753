// The homeless man at the station: the tip about Šluknov, the insult that
// closes him for the run, and his table for cocaine and pervitin.
#pragma once

#include <memory>
#include <vector>

#include "characters/dialogue.h"
#include "characters/trader.h"

namespace fumac {

class Context;

class Homeless {
 public:
  explicit Homeless(Context& g);
  void open();
  void close();

 private:
  Context& g_;
  Trader trader_;
  std::unique_ptr<Dialogue> dialogue_;
  Control *answer1_, *answer2_;
  std::vector<Control*> menus_;  // disabled while the panel is open
};

}  // namespace fumac
