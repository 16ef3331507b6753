#include "characters/big_daddy.h"

#include "characters/execution_scene.h"
#include "context/context.h"

namespace fumac {

namespace {

using S = GameState;

constexpr Msg kFirstOffer =
    N_("Nazdar, z toho co si viděl si nic nedělej. Ale jestli chceš obchodovat, tak si tě musím "
    "nejdřív proklepnout. Mám tady zakázku na 100ks hašiše. Když mi to seženeš, tak ti dám "
    "30000Kč a můžeš začít obchodovat. Bereš?");
constexpr Msg kGotIt = N_("Už to máš?");
constexpr Msg kComeBack = N_("Tak dobře, vrať se až to budeš mít");
constexpr Msg kGetOut = N_("Tak Vypadni! A už se nevracej!");
constexpr Msg kSecondOffer =
    N_("Dobře dík, ale mám tady ještě jednu věc. Potřebuju nutně 100 000Kč. Přines mi je a budem "
    "obchodovat. Samozřejmě že ti je později vrátím.");
constexpr Msg kTrading =
    N_("OK, myslím že můžem obchodovat. Ještě ti poradím, že bys měl zajít za dealerem.");

// What an order asks for and pays.
constexpr int kHashishOrder = 100;
constexpr int kHashishPay = 30000;
constexpr int kMoneyOrder = 100000;

// An open order: has the player brought what it asks for? The delivery is
// offered only then, also when an earlier visit left it on the panel: it pays
// out without looking at the stock or the money.
const std::vector<Conditions> kOrderOpen = {{shown("zakázka1")}, {shown("zakázka2")}};
const std::vector<Conditions> kDelivered = {{shown("zakázka1"), above(&S::hasis, kHashishOrder - 1)},
                                            {shown("zakázka2"), above(&S::penize, kMoneyOrder)}};

// The choices grow under the pointer; the empty area round them resets them.
constexpr double kChoiceBig = 18, kChoiceSmall = 12;
// "Beru" (or "Ne" while an order is open), "Neberu", "Ano mám. Tady to je.":
// what each says and does; the orders are his own code (accept, deliver).
const std::vector<ChoiceRow> kChoices = {
    {"možnostdaddyobchod1", kComeBack, nullptr, "bigdaddy5.wav", {},
     {hide("možnostdaddyobchod1"), hide("možnostdaddyobchod2"), hide("možnostdaddyobchod3")},
     kOrderOpen, {}, {"možnostdaddyobchod3"}},
    {"možnostdaddyobchod2", kGetOut, nullptr, "bigdaddy4.wav", {},
     // Not to be found again for the rest of this run.
     {hide("sehnatbigdaddyho"), hide("možnostdaddyobchod1"), hide("možnostdaddyobchod2")}},
    {"možnostdaddyobchod3", {}, nullptr, nullptr, {}, {}, kDelivered, kOrderOpen},
};

}  // namespace

BigDaddy::BigDaddy(Context& g, std::function<void()> thrownOut) : Trader(g, kBigDaddyTable) {
  Window& w = window();
  Control& panel = this->panel();
  const Rgb colour = *kBigDaddyTable.colour;
  // His words start a little higher than the old panel had them, so that his
  // longest speech reads whole without a scroll bar.
  w.add(Kind::TextField, "bigdaddytext", &panel)
      .geometry(120, 3540, 3855, 1380)
      .setCaption(Text::verbatim("Text8"))
      .font(8.25, true)
      .setMultiline(true)
      .setReadOnly(true)
      .setBackColor(colour);
  w.add(Kind::Label, "daddytext", &panel).geometry(0, 4920, 3855, 1455).setBackColor(colour);
  choice1_ = &w.add(Kind::Label, "možnostdaddyobchod1", &panel);
  choice1_->geometry(120, 5160, 1935, 375).setCaption(N_("Beru")).font(kChoiceSmall, true).setBackColor(colour);
  choice2_ = &w.add(Kind::Label, "možnostdaddyobchod2", &panel);
  choice2_->geometry(120, 5640, 1935, 375).setCaption(N_("Neberu")).font(kChoiceSmall, true).setBackColor(colour);
  choice3_ = &w.add(Kind::Label, "možnostdaddyobchod3", &panel);
  choice3_->geometry(120, 5640, 1935, 375)
      .setCaption(N_("Ano mám. Tady to je."))
      .font(kChoiceSmall, true)
      .setBackColor(colour)
      .setVisible(false);

  dialogue_ = std::make_unique<Dialogue>(g, w, "bigdaddytext", kChoices, Hover{"daddytext", kChoiceSmall, kChoiceBig});
  dialogue_->then("možnostdaddyobchod1", [this] { accept(); });
  dialogue_->then("možnostdaddyobchod3", [this] { deliver(); });
  const int maxWidth = kBigDaddyTable.table.x - 240;
  dialogue_->sizeToText("možnostdaddyobchod1", maxWidth);
  dialogue_->sizeToText("možnostdaddyobchod3", maxWidth);

  order1_ = &w["zakázka1"];
  order2_ = &w["zakázka2"];
  firstMeeting_ = &w["poprve"];
  train_ = &w["vlak"];

  scene_ = std::make_unique<ExecutionScene>(g, *this, std::move(thrownOut));
}

BigDaddy::~BigDaddy() = default;

void BigDaddy::greet() {
  dialogue_->open();
  if (order1_->visible() || order2_->visible()) {
    dialogue_->apply({caption("možnostdaddyobchod1", N_("Ne"))});
    dialogue_->say(kGotIt);
  }
  // The first meeting of a run is in the basement.
  if (firstMeeting_->visible()) {
    panel().setVisible(false);
    scene_->show();
  }
  // His markup follows: his prices are the shared ones plus it, never re-rolled.
}

void BigDaddy::firstOffer() {
  panel().setVisible(true);
  choice1_->setVisible(true);
  choice2_->setVisible(true);
  dialogue_->say(kFirstOffer);
  g_.sound("bigdaddy6.wav");
}

void BigDaddy::accept() {
  GameState& s = g_.s;
  if (order1_->visible()) {
    order2_->setVisible(true);
    order1_->setVisible(false);
    s.zakazka = 2;
  } else if (!order2_->visible()) {
    order1_->setVisible(true);
    s.zakazka = 1;
  }
}

void BigDaddy::deliver() {
  GameState& s = g_.s;
  // The amounts were tested when the choice was shown.
  if (order1_->visible()) {
    dialogue_->say(kSecondOffer);
    s.penize += kHashishPay;
    s.hasis -= kHashishOrder;
    choice1_->setVisible(true);
    choice2_->setVisible(true);
    dialogue_->apply({caption("možnostdaddyobchod1", N_("Beru"))});
    choice3_->setVisible(false);
  }
  if (order2_->visible()) {
    dialogue_->say(kTrading);
    train_->setVisible(true);
    s.bigdaddyobchod = 1;
    cover()->setVisible(false);
    s.penize -= kMoneyOrder;
    choice1_->setVisible(false);
    choice3_->setVisible(false);
    order2_->setVisible(false);
    s.zakazka = 0;
  }
}

}  // namespace fumac
