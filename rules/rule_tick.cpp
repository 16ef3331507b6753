#include "rules/rule_tick.h"

#include "rules/condition_rules.h"
#include "shell/game.h"
#include "shell/town_window.h"
#include "state/goods.h"
#include "town/scene.h"

namespace fumac {

namespace {

const char* const kRipe = " Právě ti dozrála mariánka, můžeš sklidit úrodu";
const char* const kThrownOut =
    "Seš úplně na mol, bez známek sebe kontroly si vyváděl potrhlosti, zpíval, tancoval, rozbil "
    "si jeden pulitr a nazávěr si pozvracel právě hrající kapelu... Byl jsi vyhozen!";

}  // namespace

RuleTick::RuleTick(Game& g)
    : g_(g),
      plant_(&g.form2["zasazeno"]),
      harvest_(&g.form2["skliditúrodu"]),
      rockMenu_(&g.form2["Rockclub2"]),
      train_(&g.form2["vlak"]),
      clubItem_(&g.form2["bigdaddyhopodnik"]),
      stationItem_(&g.form2["nádraží"]),
      morgueItem_(&g.form2["márnice"]),
      order1_(&g.form2["zakázka1"]),
      order2_(&g.form2["zakázka2"]),
      saveLoad_(&g.form2["saveaload"]),
      usePhone_(&g.form2["použijtelefon"]),
      buyPhone_(&g.form2["kupmobil"]),
      rules_(g.form2["Timer1"], {
          [this] { plantColour(); },
          [this] { ripePlant(); },
          [this] { checkDebt(g_); },
          [this] { moneyShown(g_, *g_.homeTown); },
          [this] { quietDayTurn(g_); },
          [this] { checkYearTurn(g_); },
          [this] { cigarettes(g_, *g_.homeTown); },
          [this] { clampMood(g_); },
          [this] { checkDeath(g_); },
          [this] { capHealth(g_); },
          [this] { clampSobriety(g_); },
          [this] { drunkInRockClub(); },
          [this] { flagsToWindow(); },
          [this] { carryingLimits(); },
      }) {}

void RuleTick::plantColour() {
  double stage = g_.s.rust;
  for (int s = 1; s <= 5; ++s) {
    if (stage == s) plant_->setBackColor(Rgb{50 * s, 0, 0});
  }
}

void RuleTick::ripePlant() {
  if (plant_->visible() && plant_->backColor() == Rgb{250, 0, 0}) {
    harvest_->setVisible(true);
    g_.setMessage(kRipe);
  }
}

void RuleTick::drunkInRockClub() {
  if (rockMenu_->visible() && g_.s.strizlivost < 26) {
    g_.box(kThrownOut);
    showHome(g_, placeNamed("Rockclub"));
    g_.homeTown->setPlace("Doma");
    g_.s.sekundy += 45;
    g_.s.nalada -= 15;
  }
}

void RuleTick::flagsToWindow() {
  GameState& s = g_.s;
  if (s.bigdaddyobchod == 1) train_->setVisible(true);
  if (s.bigdaddyobchod == 0) train_->setVisible(false);
  if (s.podnikznamy == 1) clubItem_->setVisible(true);
  if (s.podnikznamy == 0) clubItem_->setVisible(false);
  if (s.nadraziznamo == 1) stationItem_->setVisible(true);
  if (s.marniceznama == 1) morgueItem_->setVisible(true);
  if (s.zakazka == 1) order1_->setVisible(true);
  if (s.zakazka == 2) order2_->setVisible(true);
  if (s.zasadil == 1) plant_->setVisible(true);
  if (s.zasadil == 0) plant_->setVisible(false);
  saveLoad_->setEnabled(g_.atHome());
  if (s.telefon == 0) usePhone_->setVisible(false);
  if (s.telefon == 1) usePhone_->setVisible(true);
  if (s.telefon == 2) {
    usePhone_->setVisible(false);
    buyPhone_->setVisible(false);
  }
}

void RuleTick::carryingLimits() {
  for (Good id : kCarryingOrder) {
    const GoodRow& row = good(id);
    Var& stock = g_.s.*row.stock;
    if (stock > row.limit) {
      g_.box(row.limitMessage);
      stock = row.limit;
    }
  }
}

}  // namespace fumac
