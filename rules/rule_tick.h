// The main window's rule tick: keeps the state in range and the window in
// line with the state, turns days and years, and ends a lost game.
#pragma once

#include "rules/rule_list.h"

namespace fumac {

class Context;
class Control;

class RuleTick {
 public:
  // rockClubRule: the home town's own rule for the Rock Club, in its place in
  // the order; placesKnown: the places' items shown as the player knows of them.
  RuleTick(Context& g, RuleList::Step rockClubRule, RuleList::Step placesKnown);
  void tick() const { rules_.tick(); }

 private:
  // The rules only the home town has; the others are shared with the second town.
  void plantColour();
  void ripePlant();
  void flagsToWindow();
  void carryingLimits();
  Context& g_;
  // The controls the tick touches, looked up once.
  Control *plant_, *harvest_, *train_, *order1_, *order2_, *saveLoad_, *usePhone_, *buyPhone_;
  RuleList::Step placesKnown_;
  RuleList rules_;
};

}  // namespace fumac
