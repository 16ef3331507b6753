/*
 * On each tick, a player in the Rock Club (its menu showing) with strizlivost under 26 is shown
 * kThrownOut, put back at base through Places::backAtBase, and charged 45 sekundy and 15 nalada.
 */
#include "town/rock_club.h"

#include "context/context.h"
#include "town/places.h"

namespace fumac {

namespace {

constexpr Msg kThrownOut =
    N_("Seš úplně na mol, bez známek sebe kontroly si vyváděl potrhlosti, zpíval, tancoval, rozbil "
    "si jeden pulitr a nazávěr si pozvracel právě hrající kapelu... Byl jsi vyhozen!");

}  // namespace

RockClubDoor::RockClubDoor(Context& g, Places& places)
    : g_(g), places_(places), menu_(g.home.resolve("Rockclub2")) {}

void RockClubDoor::tick() {
  if (menu_.visible() && g_.s.strizlivost < 26) {
    g_.box(kThrownOut);
    places_.backAtBase("Rockclub");
    g_.s.sekundy += 45;
    g_.s.nalada -= 15;
  }
}

}  // namespace fumac
