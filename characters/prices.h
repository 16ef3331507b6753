// The eight shared drug prices and their base roll.
#pragma once

namespace fumac {

class Game;

class Prices {
 public:
  explicit Prices(Game& g) : g_(g) {}
  // Sets all eight prices anew (after sleeping and after loading a game).
  void baseRoll();

 private:
  Game& g_;
};

}  // namespace fumac
