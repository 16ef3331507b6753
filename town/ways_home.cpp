#include "town/ways_home.h"

#include <cmath>

#include "shell/game.h"
#include "shell/town_window.h"
#include "town/place_table.h"
#include "town/road_events.h"
#include "town/scene.h"

namespace fumac {

WaysHome::WaysHome(Game& g) : g_(g) {
  for (const PlaceRow& p : kPlaces) {
    for (const Way& way : roadEvents()) {
      if (way.item == p.wayHome) g.form2[p.wayHome].onClick = [this, &p, &way] { goHome(p, way); };
    }
  }
}

void takeWay(Game& g, const Way& way) {
  GameState& s = g.s;
  const int k = static_cast<int>(way.events.size());
  int n = static_cast<int>(std::floor(k * g.rnd())) + 1;
  if (n < 1) n = 1;
  if (n > k) n = k;
  const RoadEvent& ev = way.events[n - 1];
  if (!ev.sound.empty()) g.sound(ev.sound);
  g.box(ev.message);
  for (const Effect& e : ev.effects) {
    switch (e.op) {
      case Op::Add: s.*e.var += e.amount; break;
      case Op::Halve: s.*e.var = std::floor((s.*e.var).num() / 2); break;
      case Op::Zero: s.*e.var = 0; break;
      case Op::Set: s.*e.var = e.amount; break;
      case Op::Seconds: s.sekundy += e.amount; break;
    }
  }
}

void WaysHome::goHome(const PlaceRow& place, const Way& way) {
  GameState& s = g_.s;
  takeWay(g_, way);
  g_.setMessage("Jsi doma");
  showHome(g_, place);
  g_.homeTown->setPlace("Doma");
  s.sekundy += place.returnSeconds;
  s.nalada -= place.returnMood;
}

}  // namespace fumac
