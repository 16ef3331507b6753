// Face-to-face dialogue as data: what each choice does when clicked, and
// which choices grow or shrink under the pointer. A character's own code
// decides what shows at opening; the rows here say what a click changes.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "state/game_state.h"

namespace fumac {

class Game;

// A change to a control of the window (a choice label or a menu command).
struct ControlStep {
  enum Act { Show, Hide, Caption, Enable, Disable } act;
  const char* control;
  const char* caption = nullptr;  // for Caption
};

// A change to the game state.
struct StateStep {
  enum How { Add, Set } how;
  Var GameState::*var;
  double amount;
};

struct ChoiceRow {
  const char* choice;         // the label clicked
  const char* says;           // the speaker's words become this; null: unchanged
  Var GameState::*saysAlso;   // a value read out after the words (a phone number); may be null
  const char* sound;          // null: none
  std::vector<ControlStep> controls;
  std::vector<StateStep> state;
};

// The pointer over `over` makes `grow` big and every label of `shrink` small.
struct HoverRow {
  const char* over;
  std::vector<const char*> grow;
  std::vector<const char*> shrink;
};

class Dialogue {
 public:
  // speaker: the label or text box holding the character's words.
  Dialogue(Game& g, Window& w, const char* speaker, const std::vector<ChoiceRow>& choices,
           const std::vector<HoverRow>& hovers, double bigSize, double smallSize);

  // The speaker's words; once the player's event is over, the keyboard's
  // focus goes to the first answer shown, so Enter gives it.
  void say(const std::string& words);
  void apply(Control& c, const ControlStep& step);
  // The label sizes itself to its text (no wider than maxWidth) whenever the
  // dialogue changes its caption or font.
  void sizeToText(const char* label, int maxWidth);
  void fitAll();

 private:
  struct Step {
    Control* control;
    const ControlStep* step;
  };
  void choose(const ChoiceRow& row, const std::vector<Step>& steps);
  void offerAnswers();
  Game& g_;
  Window& w_;
  Control* speaker_;
  std::vector<std::pair<Control*, int>> autoSized_;
  std::vector<Control*> answers_;  // every label the player answers with
  bool offering_ = false;
};

// Sets a label's size to fit its caption in its font, as a label that sizes
// itself to its text does; it wraps no wider than maxWidth.
void fitToText(Control& label, int maxWidth);

}  // namespace fumac
