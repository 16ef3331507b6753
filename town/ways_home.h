// Leaving a place for home, with whatever happens on the way.
#pragma once

namespace fumac {

class Context;
class Control;
struct PlaceRow;
struct Way;

// One of the way's events, drawn at random: its sound, its message, its effects.
void takeWay(Context& g, const Way& way);

class WaysHome {
 public:
  explicit WaysHome(Context& g);
  void goHome(const PlaceRow& place, const Way& way);
  // A rule of the home town's tick: a player too drunk is thrown out of the Rock Club.
  void drunkInRockClub();
  // Big Daddy's men carry the player home from his place.
  void thrownOutOfClub();

 private:
  // Home's picture and menus instead of the place's; the status bar says "Doma".
  void arriveHome(const PlaceRow& place);
  Context& g_;
  Control& rockMenu_;
};

}  // namespace fumac
