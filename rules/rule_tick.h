// The main window's rule tick: keeps the state in range and the window in
// line with the state, turns days and years, and ends a lost game.
#pragma once

#include "rules/rule_list.h"

namespace fumac {

class Game;
class Control;

class RuleTick {
 public:
  explicit RuleTick(Game& g);
  void tick() const { rules_.tick(); }

 private:
  // The rules only the home town has; the others are shared with the second town.
  void plantColour();
  void ripePlant();
  void drunkInRockClub();
  void flagsToWindow();
  void carryingLimits();
  Game& g_;
  // The controls the tick touches, looked up once.
  Control *plant_, *harvest_, *rockMenu_, *train_, *clubItem_, *stationItem_, *morgueItem_,
      *order1_, *order2_, *saveLoad_, *usePhone_, *buyPhone_;
  RuleList rules_;
};

}  // namespace fumac
