// The main window's rule tick: keeps the state in range and the window in
// line with the state, turns days and years, and ends a lost game.
#pragma once

namespace fumac {

class Game;
class Control;

class RuleTick {
 public:
  explicit RuleTick(Game& g);
  void tick();

 private:
  void plantColour();
  void ripePlant();
  void moneyShown();
  void dayTurn();
  void cigarettes();
  void drunkInRockClub();
  void flagsToWindow();
  void carryingLimits();
  Game& g_;
  // The controls the tick touches, looked up once.
  Control *plant_, *harvest_, *money_, *smoke_, *rockMenu_, *place_, *train_, *clubItem_,
      *stationItem_, *morgueItem_, *order1_, *order2_, *saveLoad_, *usePhone_, *buyPhone_;
};

}  // namespace fumac
