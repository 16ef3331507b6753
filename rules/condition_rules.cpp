#include "rules/condition_rules.h"

#include "context/context.h"

namespace fumac {

constexpr Msg kDebtDeath =
    N_("Bohužel nemáš žádný prachy, takhle to asi nikam nedotáhneš. Rodiče se na tebe vykašlali a "
    "vyrazili tě z baráku. Nemáš zdroj peněz ani potravy. Zemřel jsi");
constexpr Msg kDeath = N_("Umřel jsi");
constexpr Msg kNewDay = N_("Právě nastal nový den");

void checkDebt(Context& g) {
  if (g.s.penize < 0) {
    g.box(kDebtDeath);
    g.pf.endProgram();
  }
}

void moneyShown(Context& g, TownWindow& town) { town.showMoney(g.s); }

void quietDayTurn(Context& g) {
  if (g.s.sekundy > 120) {
    g.s.nextDay();
    g.s.nalada -= 20;
    g.s.sekundy = 0;
  }
}

void announcedDayTurn(Context& g) {
  // Each change tests the seconds again: when the other tick turns the day
  // while this message is open, the seconds are back at 0 and nothing more happens.
  if (g.s.sekundy > 120) g.box(kNewDay);
  if (g.s.sekundy > 120) g.s.nextDay();
  if (g.s.sekundy > 120) g.s.nalada -= 20;
  if (g.s.sekundy > 120) g.s.sekundy = 0;
}

void checkYearTurn(Context& g) {
  if (Context::yearsPassed(g.s.den) <= g.yearsCounted) return;
  ++g.yearsCounted;  // counted before the box, so the other tick does not repeat it
  g.box(N_("Právě uplynul další rok"));
  g.s.vek += 1;
}

void cigarettes(Context& g, TownWindow& town) {
  if (g.s.cigarety > 0) town.smokeItem().setVisible(true);
  if (g.s.cigarety < 1) town.smokeItem().setVisible(false);
}

void clampMood(Context& g) {
  if (g.s.nalada > 99) g.s.nalada.setText("100");
  if (g.s.nalada < 1) g.s.nalada.setText("0");
}

void checkDeath(Context& g) {
  if (g.s.zivotnost < 0) {
    g.box(kDeath);
    g.pf.endProgram();
  }
}

void capHealth(Context& g) {
  if (g.s.zivotnost > 99) g.s.zivotnost.setText("100");
}

void clampSobriety(Context& g) {
  if (g.s.strizlivost > 100) g.s.strizlivost.setText("100");
  if (g.s.strizlivost < 1) g.s.strizlivost.setText("0");
}

}  // namespace fumac
