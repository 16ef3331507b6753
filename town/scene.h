// The scene of the home town: which place picture and which menus show, and
// so where the player is.
#pragma once

namespace fumac {

class Game;
struct PlaceRow;

// The place's picture and menu instead of home's.
void showPlace(Game& g, const PlaceRow& place);
// Home's picture and menus instead of the place's.
void showHome(Game& g, const PlaceRow& place);
// The row of the place whose "Kam půjdeš?" item is named so.
const PlaceRow& placeNamed(const char* item);

}  // namespace fumac
