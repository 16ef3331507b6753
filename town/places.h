// Going from home to one of the five places.
#pragma once

namespace fumac {

class Game;
struct PlaceRow;

class Places {
 public:
  explicit Places(Game& g);
  void enter(const PlaceRow& place);

 private:
  Game& g_;
};

}  // namespace fumac
