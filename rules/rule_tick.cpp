#include "rules/rule_tick.h"

#include "rules/carrying_limits.h"
#include "rules/condition_rules.h"
#include "shell/game.h"

namespace fumac {

namespace {

const char* const kRipe = " Právě ti dozrála mariánka, můžeš sklidit úrodu";
const char* const kThrownOut =
    "Seš úplně na mol, bez známek sebe kontroly si vyváděl potrhlosti, zpíval, tancoval, rozbil "
    "si jeden pulitr a nazávěr si pozvracel právě hrající kapelu... Byl jsi vyhozen!";

}  // namespace

RuleTick::RuleTick(Game& g) : g_(g) { g.form2["Timer1"].onTick = [this] { tick(); }; }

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
    if (stage == s) g_.form2["zasazeno"].setBackColor(Rgb{50 * s, 0, 0});
  }
}

void RuleTick::ripePlant() {
  Control& plant = g_.form2["zasazeno"];
  if (plant.visible() && plant.backColor() == Rgb{250, 0, 0}) {
    g_.form2["skliditúrodu"].setVisible(true);
    g_.setMessage(kRipe);
  }
}

void RuleTick::moneyShown() { g_.form2["prašule"].setCaption(g_.s.penize.text()); }

void RuleTick::dayTurn() {
  if (g_.s.sekundy > 120) {
    g_.s.den += 1;
    g_.s.nalada -= 20;
    g_.s.sekundy = 0;
  }
}

void RuleTick::cigarettes() {
  if (g_.s.cigarety > 0) g_.form2["dejsicigáro"].setVisible(true);
  if (g_.s.cigarety < 1) g_.form2["dejsicigáro"].setVisible(false);
}

void RuleTick::drunkInRockClub() {
  Window& w = g_.form2;
  if (w["Rockclub2"].visible() && g_.s.strizlivost < 26) {
    g_.box(kThrownOut);
    w["domaobrázek"].setVisible(true);
    w["rokáč"].setVisible(false);
    w["kampůjdeš"].setVisible(true);
    w["doma"].setVisible(true);
    w["p2"].setCaption("Doma");
    g_.s.sekundy += 45;
    g_.s.nalada -= 15;
    w["Rockclub2"].setVisible(false);
  }
}

void RuleTick::flagsToWindow() {
  Window& w = g_.form2;
  GameState& s = g_.s;
  if (s.bigdaddyobchod == 1) w["vlak"].setVisible(true);
  if (s.bigdaddyobchod == 0) w["vlak"].setVisible(false);
  if (s.podnikznamy == 1) w["bigdaddyhopodnik"].setVisible(true);
  if (s.podnikznamy == 0) w["bigdaddyhopodnik"].setVisible(false);
  if (s.nadraziznamo == 1) w["nádraží"].setVisible(true);
  if (s.marniceznama == 1) w["márnice"].setVisible(true);
  if (s.zakazka == 1) w["zakázka1"].setVisible(true);
  if (s.zakazka == 2) w["zakázka2"].setVisible(true);
  if (s.zasadil == 1) w["zasazeno"].setVisible(true);
  if (s.zasadil == 0) w["zasazeno"].setVisible(false);
  w["saveaload"].setEnabled(w["domaobrázek"].visible());
  if (s.telefon == 0) w["použijtelefon"].setVisible(false);
  if (s.telefon == 1) w["použijtelefon"].setVisible(true);
  if (s.telefon == 2) {
    w["použijtelefon"].setVisible(false);
    w["kupmobil"].setVisible(false);
  }
}

void RuleTick::carryingLimits() {
  for (const auto& lim : kCarryingLimits) {
    Var& stock = g_.s.*lim.stock;
    if (stock > lim.limit) {
      g_.box(lim.message);
      stock = lim.limit;
    }
  }
}

}  // namespace fumac
