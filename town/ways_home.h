// Leaving a place for home, with whatever happens on the way.
#pragma once

namespace fumac {

class Game;
struct PlaceRow;
struct Way;

class WaysHome {
 public:
  explicit WaysHome(Game& g);
  void goHome(const PlaceRow& place, const Way& way);

 private:
  Game& g_;
};

}  // namespace fumac
