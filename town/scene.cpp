/*
 * Free helpers on the game's home town: they switch between a place's scene and home's, and find a
 * row of kPlaces by item name. The first match wins, and std::logic_error is thrown when none
 * matches.
 */
#include "town/scene.h"

#include <stdexcept>
#include <string>

#include "shell/game.h"
#include "shell/town_window.h"
#include "town/place_table.h"

namespace fumac {

void showPlace(Game& g, const PlaceRow& place) {
  g.homeTown->showPlace(place.picture, place.menu);
  g.homeTown->hideWhereTo();
}

void showHome(Game& g, const PlaceRow& place) { g.homeTown->showBase(place.picture, place.menu); }

const PlaceRow& placeNamed(const char* item) {
  for (const PlaceRow& p : kPlaces)
    if (std::string(p.item) == item) return p;
  throw std::logic_error(std::string("no place ") + item);
}

}  // namespace fumac
