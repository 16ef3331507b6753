/*
 * Turns ChoiceRow data into live behaviour. The constructor resolves every control name and wires
 * each answer's click to choose and its pointer movement to the Hover sizing. The character then
 * calls open, say, apply and then. choose runs a row's words, sound, box and effects, then the
 * character's own step, then queues the focus move. fitToText estimates a label's size from its
 * caption length and font size.
 */
#include "characters/dialogue.h"

#include <algorithm>

#include "context/context.h"
#include "platform/after_event.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"

namespace fumac {

Dialogue::Dialogue(Context& g, Window& w, const char* speaker, const std::vector<ChoiceRow>& choices, Hover hover)
    : g_(g), w_(w), speaker_(&w.resolve(speaker)) {
  // Every name is looked up now, so a wrong one stops the game at its start.
  rows_.reserve(choices.size());
  for (const ChoiceRow& row : choices) {
    checkControls(w, row.effects);
    checkControls(w, row.showIf);
    checkControls(w, row.hideIf);
    Control& answer = w.resolve(row.choice);
    answers_.push_back(&answer);
    rows_.push_back({&row, nullptr});
    Answer* a = &rows_.back();
    answer.onClick = [this, a] { choose(*a); };
  }
  for (std::size_t i = 0; i < choices.size(); ++i) {
    Control* over = answers_[i];
    std::vector<Control*> idle;
    for (std::size_t j = 0; j < choices.size(); ++j) {
      Control* other = answers_[j];
      const auto& leaves = choices[i].leaves;
      const bool left = std::any_of(leaves.begin(), leaves.end(), [&](const char* n) { return &w.resolve(n) == other; });
      if (j != i && other->y() != over->y() && !left) idle.push_back(other);
    }
    over->onMouseMove = [this, over, idle, hover] {
      over->font(hover.hovered, over->bold(), over->italic());
      for (Control* c : idle) c->font(hover.idle, c->bold(), c->italic());
      fitAll();
    };
  }
  // The reset area is offered the keyboard's focus after the answers when it
  // is not the speaker's own words.
  Control& reset = w.resolve(hover.reset);
  // all is copied before the reset area joins answers_, so the reset handler never resizes the
  // reset control itself.
  std::vector<Control*> all(answers_);
  if (&reset != speaker_) answers_.push_back(&reset);
  reset.onMouseMove = [this, all, hover] {
    for (Control* c : all) c->font(hover.idle, c->bold(), c->italic());
    fitAll();
  };
}

void Dialogue::open() {
  for (Answer& a : rows_) {
    Control& answer = w_.resolve(a.row->choice);
    // Hide runs before show, so a row whose hideIf and showIf both hold ends up shown.
    if (holdsAny(g_, w_, a.row->hideIf)) answer.setVisible(false);
    if (holdsAny(g_, w_, a.row->showIf)) answer.setVisible(true);
  }
}

void Dialogue::say(const Text& words) {
  speaker_->setCaption(words);
  offerAnswers();
}

void Dialogue::offerAnswers() {
  // Several say calls in one event, as in a character's greet, queue only one focus move.
  if (offering_) return;
  offering_ = true;
  afterEvent([this] {
    offering_ = false;
    keys::focusFirst(answers_);
  });
}

void Dialogue::then(const char* choice, std::function<void()> step) {
  for (Answer& a : rows_)
    if (std::string(a.row->choice) == choice) a.then = std::move(step);
}

void Dialogue::sizeToText(const char* label, int maxWidth) {
  Control& c = w_.resolve(label);
  autoSized_.push_back({&c, maxWidth});
  fitToText(c, maxWidth);
}

void Dialogue::fitAll() {
  for (auto& [c, maxWidth] : autoSized_) fitToText(*c, maxWidth);
}

void Dialogue::apply(const Effects& effects) {
  fumac::apply(g_, w_, effects);
  fitAll();
}

void Dialogue::choose(Answer& a) {
  const ChoiceRow& row = *a.row;
  if (row.says.id) say(row.saysAlso ? tr(row.says, (g_.s.*row.saysAlso).text()) : Text(row.says));
  if (row.sound) g_.sound(row.sound);
  if (row.box.id) g_.box(row.box);
  fumac::apply(g_, w_, row.effects);
  for (const Effect& e : row.effects) {
    if (e.op == Effect::Caption) {
      fitAll();
      break;
    }
  }
  // The character's step runs after the row's effects, so it sees the state and visibility they
  // left.
  if (a.then) a.then();
  offerAnswers();
}

void fitToText(Control& label, int maxWidth) {
  // An average letter of a bold sans-serif is a little over half the size wide.
  const double size = label.fontSize();
  const int chars = static_cast<int>(utf8::length(label.caption()));
  // Example: size 12 and 30 characters give lineH 330 and natural 4092; with maxWidth 3000 the
  // width is 3000, lines = (4092 + 2999) / 3000 = 2, and the height is 660. An empty caption gives
  // natural 60 and one line.
  const int lineH = static_cast<int>(size * 20 * 1.25) + 30;
  const int natural = static_cast<int>(chars * size * 20 * 0.56) + 60;
  const int width = std::min(natural, maxWidth);
  const int lines = std::max(1, (natural + maxWidth - 1) / std::max(maxWidth, 1));
  label.geometry(label.x(), label.y(), width, lineH * lines);
}

}  // namespace fumac
