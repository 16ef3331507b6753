#include "characters/boys.h"

#include <cmath>

#include "context/context.h"

namespace fumac {

namespace {

constexpr Msg kGreeting =
    N_("Ahoj člověče, vítej do našeho doupěte, jetli chceš můžeme začít obchodovat. Víš, my tady "
    "čucháme toulen. Možná bych ti i mohl něco prodat, tak jdem se podívat co máš...");
constexpr Msg kShortGreeting = N_("Nazdar");

// Their re-roll, one price a step: floor(range × r) + 1; the last step is the greeting.
struct RerollStep {
  Good good;
  int range;
};
const RerollStep kReroll[] = {
    {Good::Joint, 50}, {Good::Pervitin, 300}, {Good::Hashish, 250}, {Good::Toluene, 200}};

}  // namespace

Boys::Boys(Context& g) : Trader(g, kBoysTable) {
  Window& w = window();
  words_ = &w.add(Kind::Label, "kluktext", &panel());
  words_->geometry(120, 3240, 5775, 1215)
      .setCaption(kGreeting)
      .font(9.75, true)
      .setBackColor(kBoysTable.colour);
  order1_ = &w["zakázka1"];
  order2_ = &w["zakázka2"];
}

// Each step is taken only if the condition, tested anew just before it, holds.
template <class Holds>
void Boys::reroll(Holds holds) {
  for (const RerollStep& step : kReroll) {
    if (holds()) g_.s.*good(step.good).price = std::floor(step.range * g_.rnd()) + 1;
  }
  if (holds()) words_->setCaption(kShortGreeting);
}

void Boys::greet() {
  GameState& s = g_.s;
  g_.sound("kluk1.wav");
  reroll([&] { return order1_->visible() && s.penize > 100.0 * s.hasiscena; });
  reroll([&] { return order2_->visible() && s.penize > 99999; });
}

}  // namespace fumac
