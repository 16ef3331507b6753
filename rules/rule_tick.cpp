/*
 * Builds the home town's rule tick. The controls it touches are looked up by name once. Then
 * Timer1 runs fourteen steps in a fixed order, mixing home-only rules, shared condition rules and
 * the two steps passed in. rules_ is declared last, so it is built after the pointers and
 * placesKnown_.
 */
#include "rules/rule_tick.h"

#include <utility>

#include "context/context.h"
#include "rules/condition_rules.h"
#include "state/goods.h"

namespace fumac {

namespace {

constexpr Msg kRipe = N_(" Právě ti dozrála mariánka, můžeš sklidit úrodu");

}  // namespace

RuleTick::RuleTick(Context& g, RuleList::Step rockClubRule, RuleList::Step placesKnown)
    : g_(g),
      plant_(&g.home["zasazeno"]),
      harvest_(&g.home["skliditúrodu"]),
      train_(&g.home["vlak"]),
      order1_(&g.home["zakázka1"]),
      order2_(&g.home["zakázka2"]),
      saveLoad_(&g.home["saveaload"]),
      usePhone_(&g.home["použijtelefon"]),
      buyPhone_(&g.home["kupmobil"]),
      placesKnown_(std::move(placesKnown)),
      rules_(g.home["Timer1"], {
          [this] { plantColour(); },
          [this] { ripePlant(); },
          [this] { checkDebt(g_); },
          [this] { moneyShown(g_, g_.home); },
          [this] { quietDayTurn(g_); },
          [this] { checkYearTurn(g_); },
          [this] { cigarettes(g_, g_.home); },
          [this] { clampMood(g_); },
          [this] { checkDeath(g_); },
          [this] { capHealth(g_); },
          [this] { clampSobriety(g_); },
          std::move(rockClubRule),
          [this] { flagsToWindow(); },
          [this] { carryingLimits(); },
      }) {}

// Growth stages 1 to 5 give red 50 to 250. Any other value leaves the colour unchanged.
void RuleTick::plantColour() {
  double stage = g_.s.rust;
  for (int s = 1; s <= 5; ++s) {
    if (stage == s) plant_->setBackColor(Rgb{50 * s, 0, 0});
  }
}

void RuleTick::ripePlant() {
  // Red 250, set by stage 5, marks the plant ripe. This repeats on each tick while it holds.
  if (plant_->visible() && plant_->backColor() == Rgb{250, 0, 0}) {
    harvest_->setVisible(true);
    g_.home.setMessage(kRipe);
  }
}

void RuleTick::flagsToWindow() {
  GameState& s = g_.s;
  // Values other than 0 and 1 leave the train unchanged. Orders are only ever shown here, never
  // hidden.
  if (s.bigdaddyobchod == 1) train_->setVisible(true);
  if (s.bigdaddyobchod == 0) train_->setVisible(false);
  placesKnown_();
  if (s.zakazka == 1) order1_->setVisible(true);
  if (s.zakazka == 2) order2_->setVisible(true);
  if (s.zasadil == 1) plant_->setVisible(true);
  if (s.zasadil == 0) plant_->setVisible(false);
  saveLoad_->setEnabled(g_.home.atBase());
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
    // Over the limit, the message comes first and then the stock is cut back: for example, 130
    // with a limit of 120 becomes 120.
    if (stock > row.limit) {
      g_.box(row.limitMessage);
      stock = row.limit;
    }
  }
}

}  // namespace fumac
