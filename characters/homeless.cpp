/*
 * Adds the homeless man's two answers to his panel and runs them through a Dialogue whose words
 * field also serves as the reset area, so it stays out of the focus list. greet sets his greeting,
 * then open decides which answers show, then showCounts runs. The answers sit at different
 * heights, so hovering one sets the other to size 12.
 */
#include "characters/homeless.h"

#include "context/context.h"

namespace fumac {

namespace {

using S = GameState;

// The answers: label, caption, place and size.
struct AnswerLabel {
  const char* name;
  Msg caption;
  int y, w, h;
};
const AnswerLabel kAnswers[] = {
    {"možnosthoum1", N_("Co mi můžeš říct o Šluknově?"), 4440, 4215, 495},
    {"možnosthoum2", N_("Táhni někam dědku!"), 4920, 4095, 375},
};

// Both answers are offered until he has told about Šluknov.
const std::vector<Conditions> kUntold = {{is(&S::tipsluknov, 0)}};
// Both rows share these lists: once the tip has set tipsluknov to 1, kTold hides both answers at
// every later opening.
const std::vector<Conditions> kTold = {{is(&S::tipsluknov, 1)}};

const std::vector<ChoiceRow> kChoices = {
    {"možnosthoum1",
     N_("Šluknov moc neznám, ale rozhodně bys tam měl navštívit hernu, taky ti můžu říct, že Šluknov "
     "ovládají cikáni"),
     nullptr, nullptr,
     {}, {hide("možnosthoum1"), hide("možnosthoum2"), set(&S::tipsluknov, 1)},
     kUntold, kTold},
    {"možnosthoum2", N_("Tak mě nevotravuj, když nic nechceš!"), nullptr, nullptr,
     {}, {hide("možnosthoum1"), hide("možnosthoum2"), disable("promluvitshoumlesem")},
     kUntold, kTold},
};

}  // namespace

Homeless::Homeless(Context& g) : Trader(g, kHomelessTable) {
  Window& w = window();
  Control& panel = this->panel();
  for (const AnswerLabel& a : kAnswers)
    w.add(Kind::Label, a.name, &panel).geometry(120, a.y, a.w, a.h).setCaption(a.caption).font(12, true);
  dialogue_ = std::make_unique<Dialogue>(g, w, "texthoum", kChoices, Hover{"texthoum", 12, 14});
}

void Homeless::greet() {
  // The greeting is set before open, but say's focus move waits until the event is over, by which
  // time open has settled which answers are shown.
  dialogue_->say(table().words.greeting);
  dialogue_->open();
  showCounts();
}

}  // namespace fumac
