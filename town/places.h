// Going from home to one of the five places.
#pragma once

namespace fumac {

class Game;
struct PlaceRow;

class Places {
 public:
  explicit Places(Game& g);
  void enter(const PlaceRow& place);
  // The scene switch alone: the place's picture and menu instead of home's.
  void showScene(const PlaceRow& place);

 private:
  Game& g_;
};

}  // namespace fumac
