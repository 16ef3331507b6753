// Face-to-face dialogue (and the phone's) as data: the speaker's words, the
// player's answers, what each answer does when clicked, when it shows at the
// opening, and how answers take their size under the pointer. Every answer of
// every dialogue is one of these rows; a character's own code may add a step
// of its own after a row's data (then).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "context/effect.h"
#include "platform/control.h"
#include "state/game_state.h"

namespace fumac {

class Context;

struct ChoiceRow {
  const char* choice;                  // the answer clicked
  Msg says = {};                       // the speaker's words become this; none: unchanged
  Var GameState::*saysAlso = nullptr;  // a value read out in the words, their "{1}" (a phone number)
  const char* sound = nullptr;         // null: none
  Msg box = {};                        // a message box after the words; none: none
  Effects effects;                     // then these, in order
  // At the opening (open()) the answer is hidden when any alternative of
  // hideIf holds, then shown when any of showIf holds; none: left as it is.
  std::vector<Conditions> showIf = {};
  std::vector<Conditions> hideIf = {};
  // Answers this one's pointer leaves at their size (see Hover).
  std::vector<const char*> leaves = {};
};

// One rule for every dialogue: the answer under the pointer takes the hovered
// size and the answers at another height take the idle size, except those the
// row leaves; the pointer over `reset` gives every answer the idle size. Most
// answers grow under the pointer; the phone's replies shrink (idle > hovered).
struct Hover {
  const char* reset;
  double idle;
  double hovered;
};

class Dialogue {
 public:
  // speaker: the label or text box holding the other side's words.
  Dialogue(Context& g, Window& w, const char* speaker, const std::vector<ChoiceRow>& choices, Hover hover);

  // Hides and shows the answers as their rows' conditions say, in row order.
  void open();

  // The character's own step, run after the answer's row.
  void then(const char* choice, std::function<void()> step);
  // The answers, in the order of the rows.
  const std::vector<Control*>& answers() const { return answers_; }

  // The speaker's words; once the player's event is over, the keyboard's
  // focus goes to the first answer shown, so Enter gives it.
  void say(const Text& words);
  // Applies effects outside a choice (a character's opening); captions refit.
  void apply(const Effects& effects);
  // The label sizes itself to its text (no wider than maxWidth) whenever the
  // dialogue changes its caption or font.
  void sizeToText(const char* label, int maxWidth);
  void fitAll();

 private:
  struct Answer {
    const ChoiceRow* row;
    std::function<void()> then;
  };
  void choose(Answer& a);
  void offerAnswers();
  Context& g_;
  Window& w_;
  Control* speaker_;
  std::vector<Answer> rows_;
  std::vector<std::pair<Control*, int>> autoSized_;
  std::vector<Control*> answers_;  // every label the player answers with, in order
  bool offering_ = false;
};

// Sets a label's size to fit its caption in its font, as a label that sizes
// itself to its text does; it wraps no wider than maxWidth.
void fitToText(Control& label, int maxWidth);

}  // namespace fumac
