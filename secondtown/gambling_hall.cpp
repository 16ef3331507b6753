#include "secondtown/gambling_hall.h"

#include "context/context.h"
#include "town/road_events.h"
#include "town/ways_home.h"

namespace fumac {

namespace {

using S = GameState;

constexpr int kEnough = 20;  // mood and sobriety below this keep the player out

// What may happen on the way back to the station; each equally likely.
const Way& wayBack() {
  static const Way way{
      "odejít",
      {{"Vrátil jsi se na nádraží", "", {}},
       {"Při cestě na nádraží si zjistil, že ti někdo špatně rozměnil tisícovku. Tím si ztratil 800Kč",
        "",
        {add(&S::penize, -800)}},
       {"Vrátil jsi se na nádraží", "", {}},
       {"Vrátil jsi se na nádraží", "", {}},
       {"Když ses vracel na nádraží tak tě seřezala banda skejťáků", "", {add(&S::zivotnost, -30)}}}};
  return way;
}

}  // namespace

GamblingHall::GamblingHall(Context& g) : g_(g) {
  g.second["herna"].onClick = [this] { enter(); };
  g.second["koupittatranku"].onClick = [this] { snack(); };
  g.second["odejít"].onClick = [this] { backToStation(); };
}

void GamblingHall::enter() {
  GameState& s = g_.s;
  TownWindow& town = g_.second;
  // Tested once, at the click; exactly 20 is enough to go in.
  const double mood = s.nalada, sober = s.strizlivost;
  if (mood < kEnough) town.setMessage("Vůbec nemáš náladu jít do herny");
  if (sober < kEnough) town.setMessage("Seš tak zhulenej, že tam netrefíš");
  if (mood < kEnough || sober < kEnough) return;

  town.setMessage("Právě si vstoupil do herny");
  town.setPlace("Herna");
  town.showPlace("hernaobrázek", "herna2");
  s.sekundy += 15;
  s.nalada -= 3;
  g_.box("Vstoupil si do herny, je tu plno pařanů.");
  town.hideWhereTo();
}

void GamblingHall::snack() {
  GameState& s = g_.s;
  s.penize -= 9;
  g_.box("Na tatrance sis moc pochutnal");
  s.sekundy += 2;
  s.strizlivost += 5;
}

void GamblingHall::backToStation() {
  GameState& s = g_.s;
  TownWindow& town = g_.second;
  takeWay(g_, wayBack());
  town.setMessage("Přišel si na nádraží");
  town.showBase("hernaobrázek", "herna2");
  town.setPlace("Nádraží");
  s.sekundy += 5;
  s.nalada -= 2;
}

}  // namespace fumac
