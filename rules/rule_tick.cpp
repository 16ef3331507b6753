#include "rules/rule_tick.h"

#include "rules/condition_rules.h"
#include "shell/game.h"
#include "state/goods.h"
#include "town/scene.h"

namespace fumac {

namespace {

const char* const kRipe = " Právě ti dozrála mariánka, můžeš sklidit úrodu";
const char* const kThrownOut =
    "Seš úplně na mol, bez známek sebe kontroly si vyváděl potrhlosti, zpíval, tancoval, rozbil "
    "si jeden pulitr a nazávěr si pozvracel právě hrající kapelu... Byl jsi vyhozen!";

}  // namespace

RuleTick::RuleTick(Game& g) : g_(g) {
  Window& w = g.form2;
  plant_ = &w["zasazeno"];
  harvest_ = &w["skliditúrodu"];
  money_ = &w["prašule"];
  smoke_ = &w["dejsicigáro"];
  rockMenu_ = &w["Rockclub2"];
  place_ = &w["p2"];
  train_ = &w["vlak"];
  clubItem_ = &w["bigdaddyhopodnik"];
  stationItem_ = &w["nádraží"];
  morgueItem_ = &w["márnice"];
  order1_ = &w["zakázka1"];
  order2_ = &w["zakázka2"];
  saveLoad_ = &w["saveaload"];
  usePhone_ = &w["použijtelefon"];
  buyPhone_ = &w["kupmobil"];
  w["Timer1"].onTick = [this] { tick(); };
}

void RuleTick::tick() {
  plantColour();
  ripePlant();
  checkDebt(g_);
  moneyShown();
  dayTurn();
  checkYearTurn(g_);
  cigarettes();
  clampMood(g_);
  checkDeath(g_);
  capHealth(g_);
  clampSobriety(g_);
  drunkInRockClub();
  flagsToWindow();
  carryingLimits();
}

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

void RuleTick::moneyShown() { money_->setCaption(g_.s.penize.text()); }

void RuleTick::dayTurn() {
  if (g_.s.sekundy > 120) {
    g_.s.den += 1;
    g_.s.nalada -= 20;
    g_.s.sekundy = 0;
  }
}

void RuleTick::cigarettes() {
  if (g_.s.cigarety > 0) smoke_->setVisible(true);
  if (g_.s.cigarety < 1) smoke_->setVisible(false);
}

void RuleTick::drunkInRockClub() {
  if (rockMenu_->visible() && g_.s.strizlivost < 26) {
    g_.box(kThrownOut);
    showHome(g_, placeNamed("Rockclub"));
    place_->setCaption("Doma");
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
