// Leaving a place for home, with whatever happens on the way.
#pragma once

namespace fumac {

class Game;
struct PlaceRow;
struct Way;

// One of the way's events, drawn at random: its sound, its message, its effects.
void takeWay(Game& g, const Way& way);

class WaysHome {
 public:
  explicit WaysHome(Game& g);
  void goHome(const PlaceRow& place, const Way& way);

 private:
  Game& g_;
};

}  // namespace fumac
