/*
 * Checks each effect against its target as it is made, applies effect lists in order, and tests
 * condition lists against the state and a window's controls. Each constructor sends a wrong
 * pairing to misfit. apply picks its branch by which target pointer is set, and checkControls
 * resolves every named control ahead of any click.
 */
#include "context/effect.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "context/context.h"

namespace fumac {

namespace {

[[noreturn]] void misfit(Effect::Op op, const char* target) {
  throw std::logic_error("effect " + std::to_string(op) + " does not fit " + target);
}

}  // namespace

Effect::Effect(Op o, Var GameState::*v, double n, const char* t) : op(o), var(v), amount(n), text(t) {
  // SetText needs a text and every other op takes none, so a text given to Add, or a SetText
  // without one, is rejected.
  if (!v || (o != Add && o != Set && o != Halve && o != SetText) || (o == SetText) != (t != nullptr))
    misfit(o, "a variable kept as text");
}

Effect::Effect(Op o, Int16Var GameState::*v, double n) : op(o), int16(v), amount(n) {
  if (!v || (o != Add && o != Set)) misfit(o, "a 16-bit number");
}

Effect::Effect(Op o, const char* c, Msg m) : op(o), control(c), caption(m) {
  // Caption needs a message id and the other three ops take none.
  if (!c || (o != Show && o != Hide && o != Caption && o != Disable) || (o == Caption) != (m.id != nullptr))
    misfit(o, "a control");
}

namespace {

void applyTo(Control& c, const Effect& e) {
  switch (e.op) {
    case Effect::Show: c.setVisible(true); break;
    case Effect::Hide: c.setVisible(false); break;
    case Effect::Caption: c.setCaption(Text(e.caption)); break;
    case Effect::Disable: c.setEnabled(false); break;
    default: break;
  }
}

}  // namespace

void apply(Context& g, Window& w, const Effects& effects) {
  GameState& s = g.s;
  for (const Effect& e : effects) {
    // The constructors set exactly one target, so the control is tested first, then the 16-bit
    // number, and the text variable is left for last.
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
        // Worked example: 7 becomes floor(3.5) = 3, while −7 becomes floor(−3.5) = −4.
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

void checkControls(Window& w, const std::vector<Conditions>& alternatives) {
  for (const Conditions& all : alternatives)
    for (const Condition& c : all)
      if (c.control) w.resolve(c.control);
}

// An empty list holds, and the first test that fails ends the check.
bool holds(Context& g, Window& w, const Conditions& all) {
  for (const Condition& c : all) {
    bool ok = false;
    switch (c.test) {
      case Condition::Equals: ok = (g.s.*c.var).num() == c.amount; break;
      case Condition::Above: ok = (g.s.*c.var).num() > c.amount; break;
      case Condition::AtMost: ok = (g.s.*c.var).num() <= c.amount; break;
      // Shown and Hidden read the control's visibility in w at the moment of the test.
      case Condition::Shown: ok = w.resolve(c.control).visible(); break;
      case Condition::Hidden: ok = !w.resolve(c.control).visible(); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool holdsAny(Context& g, Window& w, const std::vector<Conditions>& alternatives) {
  for (const Conditions& all : alternatives)
    if (holds(g, w, all)) return true;
  return false;
}

}  // namespace fumac
