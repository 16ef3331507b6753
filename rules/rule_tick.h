// The main window's rule tick: keeps the state in range and the window in
// line with the state, turns days and years, and ends a lost game.
#pragma once

namespace fumac {

class Game;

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
};

}  // namespace fumac
