/*
 * Pepa is a Trader with one extra question label. The class is kept in this file's unnamed
 * namespace and is reached only through makePepa, which builds it from kPepaTable.
 */
#include "characters/dialogue.h"
#include "characters/trader.h"
#include "context/context.h"

namespace fumac {

namespace {

using S = GameState;

// The question is offered at opening when the odvaha condition holds; answering it hides it and
// adds 1 to odvaha.
const std::vector<ChoiceRow> kChoices = {
    {"pepaotázka", N_("Park je můj."), nullptr, nullptr, {}, {hide("pepaotázka"), add(&S::odvaha, 1)},
     {{is(&S::odvaha, 5)}}},
};

class Pepa : public Trader {
 public:
  explicit Pepa(Context& g, const TraderTable& t) : Trader(g, t) {
    Window& w = window();
    w.add(Kind::Label, "pepaotázka", &panel()).geometry(120, 4920, 4095, 375).setCaption(N_("Čí je park?")).font(12, true);
    dialogue_ = std::make_unique<Dialogue>(g, w, "textpepa", kChoices, Hover{"textpepa", 12, 14});
  }
  void greet() override {
    dialogue_->say(table().words.greeting);
    dialogue_->open();
  }

 private:
  std::unique_ptr<Dialogue> dialogue_;
};

}  // namespace

extern const TraderTable kPepaTable;
std::unique_ptr<Trader> makePepa(Context& g);
std::unique_ptr<Trader> makePepa(Context& g) { return std::make_unique<Pepa>(g, kPepaTable); }

}  // namespace fumac
