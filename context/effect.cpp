#include "context/effect.h"

#include <cmath>

#include "context/context.h"

namespace fumac {

namespace {

void applyTo(Control& c, const Effect& e) {
  switch (e.op) {
    case Effect::Show: c.setVisible(true); break;
    case Effect::Hide: c.setVisible(false); break;
    case Effect::Caption: c.setCaption(Text(e.caption)); break;
    case Effect::Enable: c.setEnabled(true); break;
    case Effect::Disable: c.setEnabled(false); break;
    default: break;
  }
}

}  // namespace

void apply(Context& g, Window& w, const Effects& effects) {
  GameState& s = g.s;
  for (const Effect& e : effects) {
    if (e.control) {
      applyTo(w.resolve(e.control), e);
    } else if (e.int16) {
      if (e.op == Effect::Add) s.*e.int16 += e.amount;
      if (e.op == Effect::Set) s.*e.int16 = e.amount;
    } else {
      Var& v = s.*e.var;
      switch (e.op) {
        case Effect::Add: v += e.amount; break;
        case Effect::Set: v = e.amount; break;
        case Effect::Halve: v = std::floor(v.num() / 2); break;
        case Effect::SetText: v.setText(e.text); break;
        default: break;
      }
    }
  }
}

void checkControls(Window& w, const Effects& effects) {
  for (const Effect& e : effects)
    if (e.control) w.resolve(e.control);
}

}  // namespace fumac
