/*
 * Binds each place's way-home item to goHome, which draws one road event from the matching Way,
 * restores the home scene and charges the place's return cost. drunkInRockClub and thrownOutOfClub
 * bring the player home with no road event, and only the former charges 45 sekundy and 15 nalada.
 */
#include "town/ways_home.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "context/context.h"
#include "town/place_table.h"
#include "town/road_events.h"

namespace fumac {

namespace {

const char* const kThrownOut =
    "Seš úplně na mol, bez známek sebe kontroly si vyváděl potrhlosti, zpíval, tancoval, rozbil "
    "si jeden pulitr a nazávěr si pozvracel právě hrající kapelu... Byl jsi vyhozen!";

// The row of the place whose "Kam půjdeš?" item is named so.
const PlaceRow& placeNamed(const char* item) {
  for (const PlaceRow& p : kPlaces)
    if (std::string(p.item) == item) return p;
  throw std::logic_error(std::string("no place ") + item);
}

}  // namespace

WaysHome::WaysHome(Context& g) : g_(g), rockMenu_(g.home.resolve("Rockclub2")) {
  for (const PlaceRow& p : kPlaces) {
    for (const Way& way : roadEvents()) {
      // Only places whose wayHome names a Way get a handler; &p and &way point into kPlaces and
      // the static roadEvents table.
      if (way.item == p.wayHome) g.home[p.wayHome].onClick = [this, &p, &way] { goHome(p, way); };
    }
  }
}

void takeWay(Context& g, const Way& way) {
  const int k = static_cast<int>(way.events.size());
  // Uses the same draw as Places::takeWay, and k must be at least 1, because events[n - 1] is read
  // unconditionally.
  int n = static_cast<int>(std::floor(k * g.rnd())) + 1;
  if (n < 1) n = 1;
  if (n > k) n = k;
  const RoadEvent& ev = way.events[n - 1];
  if (!ev.sound.empty()) g.sound(ev.sound);
  g.box(ev.message);
  apply(g, g.home, ev.effects);
}

void WaysHome::goHome(const PlaceRow& place, const Way& way) {
  GameState& s = g_.s;
  // The event's box and effects come before the return cost is charged.
  takeWay(g_, way);
  g_.home.setMessage("Jsi doma");
  arriveHome(place);
  s.sekundy += place.returnSeconds;
  s.nalada -= place.returnMood;
}

void WaysHome::arriveHome(const PlaceRow& place) {
  g_.home.showBase(place.picture, place.menu);
  g_.home.setPlace("Doma");
}

void WaysHome::drunkInRockClub() {
  if (rockMenu_.visible() && g_.s.strizlivost < 26) {
    g_.box(kThrownOut);
    arriveHome(placeNamed("Rockclub"));
    g_.s.sekundy += 45;
    g_.s.nalada -= 15;
  }
}

void WaysHome::thrownOutOfClub() {
  g_.home.setMessage("Jsi doma");
  arriveHome(placeNamed("bigdaddyhopodnik"));
}

}  // namespace fumac
