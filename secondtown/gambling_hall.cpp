#include "secondtown/gambling_hall.h"

#include "context/context.h"

namespace fumac {

GamblingHall::GamblingHall(Context& g) : g_(g) {
  g.second["koupittatranku"].onClick = [this] { snack(); };
}

void GamblingHall::snack() {
  GameState& s = g_.s;
  s.penize -= 9;
  g_.box("Na tatrance sis moc pochutnal");
  s.sekundy += 2;
  s.strizlivost += 5;
}

}  // namespace fumac
