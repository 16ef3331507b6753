// The eight shared drug prices and their base roll.
#pragma once

#include "state/game_state.h"

namespace fumac {

class Game;

struct BaseRoll {
  Int16Var GameState::*price;
  int range;  // the price becomes 1..range
};

// In the order the roll draws them.
inline constexpr BaseRoll kBaseRoll[] = {
    {&GameState::jointcena, 50},     {&GameState::lsdcena, 200},    {&GameState::extazecena, 200},
    {&GameState::pervitincena, 300}, {&GameState::hasiscena, 250}, {&GameState::toluencena, 200},
    {&GameState::kokaincena, 500},   {&GameState::heroincena, 900},
};

class Prices {
 public:
  explicit Prices(Game& g) : g_(g) {}
  // Sets all eight prices anew (after sleeping and after loading a game).
  void baseRoll();

 private:
  Game& g_;
};

}  // namespace fumac
