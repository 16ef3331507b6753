// One change to the game, as data: to a state variable (kept as text, or one
// of the 16-bit numbers such as the seconds of the day) or to a control of a
// window. Road events, dialogue choices, phone replies and drinks are lists of
// these, applied in order by apply().
#pragma once

#include <vector>

#include "platform/text.h"
#include "state/game_state.h"

namespace fumac {

class Context;
class Window;

// Each op fits one kind of target, and an effect is made only with a target
// its op fits: a 16-bit number is added to or set, never halved or given a
// text; a control is shown, hidden, captioned or disabled. A wrong pair stops
// the game as the table holding it is built (std::logic_error).
class Effect {
 public:
  enum Op {
    Add,      // variable += amount
    Set,      // variable = amount
    Halve,    // variable = floor(variable / 2)
    SetText,  // variable's text = text
    Show,     // control shown
    Hide,     // control hidden
    Caption,  // control's caption = caption
    Disable,  // control disabled
  };
  Effect(Op op, Var GameState::*v, double amount = 0, const char* text = nullptr);
  Effect(Op op, Int16Var GameState::*v, double amount);
  Effect(Op op, const char* control, Msg caption = {});

  Op op;
  Var GameState::*var = nullptr;        // a variable kept as text
  Int16Var GameState::*int16 = nullptr;  // or a 16-bit one
  const char* control = nullptr;        // or a control of the window
  double amount = 0;
  const char* text = nullptr;           // SetText: the variable's new text
  Msg caption = {};                     // Caption: the text the control shows
};

using Effects = std::vector<Effect>;

inline Effect add(Var GameState::*v, double amount) { return {Effect::Add, v, amount}; }
inline Effect add(Int16Var GameState::*v, double amount) { return {Effect::Add, v, amount}; }
inline Effect set(Var GameState::*v, double amount) { return {Effect::Set, v, amount}; }
inline Effect set(Int16Var GameState::*v, double amount) { return {Effect::Set, v, amount}; }
inline Effect halve(Var GameState::*v) { return {Effect::Halve, v}; }
inline Effect setText(Var GameState::*v, const char* text) { return {Effect::SetText, v, 0, text}; }
inline Effect show(const char* control) { return {Effect::Show, control}; }
inline Effect hide(const char* control) { return {Effect::Hide, control}; }
inline Effect caption(const char* control, Msg text) { return {Effect::Caption, control, text}; }
inline Effect disable(const char* control) { return {Effect::Disable, control}; }

// One test of the game, in the same terms: a state variable compared with a
// number, or a control of the window shown or hidden (a marker label).
struct Condition {
  enum Test { Equals, Above, AtMost, Shown, Hidden };
  Test test;
  Var GameState::*var = nullptr;
  double amount = 0;
  const char* control = nullptr;
};
// All of them hold (none: it holds).
using Conditions = std::vector<Condition>;

inline Condition is(Var GameState::*v, double amount) { return {Condition::Equals, v, amount}; }
inline Condition above(Var GameState::*v, double amount) { return {Condition::Above, v, amount}; }
inline Condition atMost(Var GameState::*v, double amount) { return {Condition::AtMost, v, amount}; }
inline Condition shown(const char* control) { return {Condition::Shown, nullptr, 0, control}; }
inline Condition hidden(const char* control) { return {Condition::Hidden, nullptr, 0, control}; }

// Whether all the conditions hold; controls are looked up in w.
bool holds(Context& g, Window& w, const Conditions& all);
// Whether any of the alternatives holds (none: none does).
bool holdsAny(Context& g, Window& w, const std::vector<Conditions>& alternatives);

// Applies the effects in order; controls are looked up in w.
void apply(Context& g, Window& w, const Effects& effects);
// Looks up every control the effects name, so that a wrong name stops the
// game when the part is built, not when a player's click needs it.
void checkControls(Window& w, const Effects& effects);
void checkControls(Window& w, const std::vector<Conditions>& alternatives);

}  // namespace fumac
