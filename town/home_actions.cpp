#include "town/home_actions.h"

#include "context/context.h"
#include "state/goods.h"

namespace fumac {

namespace {

constexpr int kKitHealth = 75;  // what the first-aid kit gives

}  // namespace

Text HomeActions::firstAidCaption() { return tr(N_("Použij Lékárničku (+{1})"), kKitHealth); }

HomeActions::HomeActions(Context& g)
    : g_(g),
      plantMarker_(g.home.resolve("zasazeno")),
      plantItem_(g.home.resolve("zasaď")),
      harvestItem_(g.home.resolve("skliditúrodu")),
      rolledMarker_(g.home.resolve("ubaleno")),
      useKitItem_(g.home.resolve("použijlékárničku")),
      buyKitItem_(g.home.resolve("koupitlékárničku")) {
  Window& w = g.home;
  w.resolve("jítspát").onClick = [this] { sleep(); };
  plantItem_.onClick = [this] { plant(); };
  harvestItem_.onClick = [this] { harvest(); };
  w.resolve("dejsicigáro").onClick = [this] { smoke(g_.home); };
  useKitItem_.setCaption(firstAidCaption()).onClick = [this] { firstAid(useKitItem_); };
}

void HomeActions::sleep() {
  GameState& s = g_.s;
  s.sekundy = 0;
  s.nextDay();
  s.nalada += 50;
  s.strizlivost += 20;
  s.zivotnost += 1;
  if (plantMarker_.visible()) s.rust += 1;
  g_.home.setMessage(N_("pořádně ses prospal, cítíš se o něco lépe"));
  baseRoll(g_.s, g_.pf.random());
}

void HomeActions::plant() {
  GameState& s = g_.s;
  s.marianka -= 15;
  plantItem_.setVisible(false);
  plantMarker_.setVisible(true);
  s.zasadil = 1;
  // Every planting grows from the start, so it ripens after five nights as promised:
  // the stage goes back to 0 and the marker back to black, since the rule tick keeps
  // colouring the hidden marker from the last crop's stage after a harvest.
  s.rust = 0;
  plantMarker_.setBackColor(kBlack);
  g_.box(
      N_("Tak tohle je tvůj první krok k bohatství. Tato speciálně upravená semínka by měla podle "
      "návodu vyrůst do pěti dnů."));
}

void HomeActions::harvest() {
  GameState& s = g_.s;
  g_.box(N_(" Jelikož nejsi zase tak zkušený balič jointů, tak se ti jich podařilo ubalit jen 5"));
  rolledMarker_.setVisible(true);
  s.ubalil = 1;
  s.jointy += 5;
  plantMarker_.setBackColor(kBlack);
  plantMarker_.setVisible(false);
  s.zasadil = 0;
  harvestItem_.setVisible(false);
}

void HomeActions::smoke(TownWindow& town) {
  GameState& s = g_.s;
  town.setMessage(N_("Zapálil sis jednu cigaretku"));
  s.zivotnost -= 1;
  s.nalada += 1;
  s.strizlivost -= 2;
  s.vykoureno += 1;
  s.cigarety -= 1;
}

void HomeActions::firstAid(Control& useItem) {
  GameState& s = g_.s;
  s.zivotnost += kKitHealth;
  g_.box(N_("Použil jsi lékárničku, cítíš se mnohem lépe"));
  useItem.setVisible(false);
  buyKitItem_.setEnabled(true);
  s.nalada += 10;
  s.sekundy -= 20;
  s.lekarnicka = 0;
}

}  // namespace fumac
