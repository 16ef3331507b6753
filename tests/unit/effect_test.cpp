// An effect is made only with a target its op fits.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "context/effect.h"

namespace fumac {
namespace {

using S = GameState;

TEST(Effect, AnOpThatDoesNotFitItsTargetIsRefused) {
  const std::function<Effect()> misfits[] = {
      [] { return Effect(Effect::Halve, &S::sekundy, 0); },        // a 16-bit number is not halved
      [] { return Effect(Effect::SetText, &S::sekundy, 0); },      // nor given a text
      [] { return Effect(Effect::Show, &S::penize); },             // a variable is not shown
      [] { return Effect(Effect::SetText, &S::jmeno); },           // a text to set is needed
      [] { return Effect(Effect::Add, "p"); },                      // a control is not added to
      [] { return Effect(Effect::Caption, "p"); },                  // a caption needs its text
      [] { return Effect(Effect::Hide, "p", N_("text")); },         // and only a caption has one
      [] { return Effect(Effect::Add, static_cast<Var S::*>(nullptr), 1); },  // no target
  };
  for (const auto& make : misfits) EXPECT_THROW(make(), std::logic_error);
  EXPECT_NO_THROW(add(&S::sekundy, 1));
  EXPECT_NO_THROW(set(&S::sekundy, 0));
  EXPECT_NO_THROW(halve(&S::penize));
  EXPECT_NO_THROW(setText(&S::cislodealera, ""));
  EXPECT_NO_THROW(caption("p", N_("Jsi doma")));
  EXPECT_NO_THROW(disable("promluvitshoumlesem"));
}

}  // namespace
}  // namespace fumac
