#include "characters/dialogue.h"

#include <algorithm>

#include "platform/after_event.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "shell/game.h"

namespace fumac {

Dialogue::Dialogue(Game& g, Window& w, const char* speaker, const std::vector<ChoiceRow>& choices,
                   const std::vector<HoverRow>& hovers, double bigSize, double smallSize)
    : g_(g), w_(w), speaker_(&w[speaker]) {
  // Every name is looked up now, so a wrong one stops the game at its start.
  for (const ChoiceRow& row : choices) {
    std::vector<Step> steps;
    for (const ControlStep& s : row.controls) steps.push_back({&w[s.control], &s});
    w[row.choice].onClick = [this, &row, steps] { choose(row, steps); };
    answers_.push_back(&w[row.choice]);
  }
  for (const HoverRow& h : hovers) {
    // A character whose answers run its own code names them here.
    if (Control& over = w[h.over]; &over != speaker_ && std::find(answers_.begin(), answers_.end(), &over) == answers_.end())
      answers_.push_back(&over);
    std::vector<Control*> grow, shrink;
    for (const char* n : h.grow) grow.push_back(&w[n]);
    for (const char* n : h.shrink) shrink.push_back(&w[n]);
    w[h.over].onMouseMove = [this, grow, shrink, bigSize, smallSize] {
      for (Control* c : grow) c->font(bigSize, c->bold(), c->italic());
      for (Control* c : shrink) c->font(smallSize, c->bold(), c->italic());
      fitAll();
    };
  }
}

void Dialogue::say(const std::string& words) {
  speaker_->setCaption(words);
  offerAnswers();
}

void Dialogue::offerAnswers() {
  if (offering_) return;
  offering_ = true;
  afterEvent([this] {
    offering_ = false;
    keys::focusFirst(answers_);
  });
}

void Dialogue::sizeToText(const char* label, int maxWidth) {
  Control& c = w_[label];
  autoSized_.push_back({&c, maxWidth});
  fitToText(c, maxWidth);
}

void Dialogue::fitAll() {
  for (auto& [c, maxWidth] : autoSized_) fitToText(*c, maxWidth);
}

void Dialogue::apply(Control& c, const ControlStep& step) {
  switch (step.act) {
    case ControlStep::Show: c.setVisible(true); break;
    case ControlStep::Hide: c.setVisible(false); break;
    case ControlStep::Caption: c.setCaption(step.caption); break;
    case ControlStep::Enable: c.setEnabled(true); break;
    case ControlStep::Disable: c.setEnabled(false); break;
  }
  if (step.act == ControlStep::Caption) fitAll();
}

void Dialogue::choose(const ChoiceRow& row, const std::vector<Step>& steps) {
  GameState& s = g_.s;
  if (row.says) say(std::string(row.says) + (row.saysAlso ? (s.*row.saysAlso).text() : std::string()));
  if (row.sound) g_.sound(row.sound);
  for (const Step& st : steps) apply(*st.control, *st.step);
  for (const StateStep& st : row.state) {
    if (st.how == StateStep::Add) s.*st.var += st.amount;
    else s.*st.var = st.amount;
  }
  offerAnswers();
}

void fitToText(Control& label, int maxWidth) {
  // An average letter of a bold sans-serif is a little over half the size wide.
  const double size = label.fontSize();
  const int chars = static_cast<int>(utf8::length(label.caption()));
  const int lineH = static_cast<int>(size * 20 * 1.25) + 30;
  const int natural = static_cast<int>(chars * size * 20 * 0.56) + 60;
  const int width = std::min(natural, maxWidth);
  const int lines = std::max(1, (natural + maxWidth - 1) / std::max(maxWidth, 1));
  label.geometry(label.x(), label.y(), width, lineH * lines);
}

}  // namespace fumac
