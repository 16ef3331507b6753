// The places of one town, read from their rows: going in from the base, and
// back to the base with whatever happens on the way.
#pragma once

#include <vector>

#include "town/place.h"

namespace fumac {

class Context;
class TownWindow;

class Places {
 public:
  // Binds each row's item and way back in the town's window.
  Places(Context& g, TownWindow& town, const std::vector<PlaceRow>& rows, const TownPlaces& style);

  void enter(const PlaceRow& place);  // the entry rule, then goIn
  // In, at the given cost in seconds and mood (a place with its own entry says how much).
  void goIn(const PlaceRow& place, int seconds, int mood);
  void goBack(const PlaceRow& place);
  // The base's picture and menus instead of the place's, and the base's name in
  // the status bar: for a player carried or thrown out rather than walking.
  void backAtBase(const char* item);
  const PlaceRow& place(const char* item) const;
  // The rule tick's step: each place's item shown as the player knows of it.
  void showKnown();

 private:
  void takeWay(const PlaceRow& place);
  Context& g_;
  TownWindow& town_;
  const std::vector<PlaceRow>& rows_;
  const TownPlaces& style_;
};

}  // namespace fumac
