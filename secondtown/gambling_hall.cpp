/*
 * Binds the hall's snack item: its caption carries kSnackPrice, and a click takes 9 Kč, shows a
 * box, and adds 2 to sekundy and 5 to strizlivost.
 */
#include "secondtown/gambling_hall.h"

#include "context/context.h"

namespace fumac {

namespace {

constexpr int kSnackPrice = 9;  // Kč

}  // namespace

GamblingHall::GamblingHall(Context& g) : g_(g) {
  g.second["koupittatranku"].setCaption(tr(N_("Koupit tatranku ({1}Kč)"), kSnackPrice)).onClick = [this] { snack(); };
}

void GamblingHall::snack() {
  GameState& s = g_.s;
  s.penize -= kSnackPrice;
  g_.box(N_("Na tatrance sis moc pochutnal"));
  s.sekundy += 2;
  s.strizlivost += 5;
}

}  // namespace fumac
