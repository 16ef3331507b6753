#include "town/scene.h"

#include <stdexcept>
#include <string>

#include "shell/game.h"
#include "town/place_table.h"

namespace fumac {

void showPlace(Game& g, const PlaceRow& place) {
  Window& w = g.form2;
  w[place.picture].setVisible(true);
  g.homePicture().setVisible(false);
  w[place.menu].setVisible(true);
  w["doma"].setVisible(false);
  w["kampůjdeš"].setVisible(false);
}

void showHome(Game& g, const PlaceRow& place) {
  Window& w = g.form2;
  g.homePicture().setVisible(true);
  w[place.menu].setVisible(false);
  w[place.picture].setVisible(false);
  w["kampůjdeš"].setVisible(true);
  w["doma"].setVisible(true);
}

const PlaceRow& placeNamed(const char* item) {
  for (const PlaceRow& p : kPlaces)
    if (std::string(p.item) == item) return p;
  throw std::logic_error(std::string("no place ") + item);
}

}  // namespace fumac
