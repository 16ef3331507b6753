#include "characters/boys.h"

#include "context/context.h"

namespace fumac {

namespace {

constexpr Msg kShortGreeting = N_("Nazdar");

}  // namespace

Boys::Boys(Context& g) : Trader(g, kBoysTable) {
  Window& w = window();
  order1_ = &w["zakázka1"];
  order2_ = &w["zakázka2"];
}

// Each step is taken only if the condition, tested anew just before it, holds.
template <class Holds>
void Boys::reroll(Holds holds) {
  for (const PriceRoll& roll : table().rolls) {
    if (holds()) rollPrice(roll);
  }
  if (holds()) words()->setCaption(kShortGreeting);
}

void Boys::greet() {
  GameState& s = g_.s;
  g_.sound(table().greetingSound);
  reroll([&] { return order1_->visible() && s.penize > 100.0 * s.hasiscena; });
  reroll([&] { return order2_->visible() && s.penize > 99999; });
}

}  // namespace fumac
