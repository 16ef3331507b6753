/*
 * Builds the dealer's panel: a text field for his words and four answer labels, all hidden at
 * construction until Dialogue::open shows those whose row conditions hold. On each visit greet
 * first re-rolls his prices under up to three conditions, then opens the dialogue and picks his
 * words from GameState fields and shown controls. Clicking an answer runs its row's words, sound
 * and effects. The rows chain into each other: možnost1 shows možnost3, and možnost4 reads
 * cislobigdaddyho into his words.
 */
#include "characters/dealer.h"

#include "context/context.h"

namespace fumac {

namespace {

using S = GameState;

constexpr Msg kBack = N_("Tak koukám, že už jsi zpátky. Myslím, že můžeme obchodovat.");
constexpr Msg kGreeting =
    N_("Zdar, ty seš tady novej? Že jsem tě tady ještě neviděl, mě říkají prostě dealer. A jak se "
    "jmenuješ ty?");
constexpr Msg kPhone = N_("Koukám že máš telefon, to je dobrá zpráva. Moje číslo je {1}, kdyžtak mi někdy brnkni");
constexpr Msg kToluene =
    N_("Super, vidím že to máš! Domluvíme se takhle: když mi ho dáš, tak ti dám kontakt na Big Daddyho.");
constexpr Msg kStation = N_("Zdárec, možná že by sis chtěl vydělat víc. Tak zajdi na nádraží!");
constexpr Msg kRefuseHandOver = N_("To určitě, tvrdě jsem to scháněl a teď ti to dám.");
constexpr Msg kTooDear = N_("To se mi zdá moc předražený, najdu si něco lepšího.");

// The choices: label, caption at start, place.
struct ChoiceLabel {
  const char* name;
  Msg caption;
  int y;
};
// možnost1, možnost3 and možnost4 share y 4320, so they stack in one place; because Hover skips
// answers at the hovered one's height, hovering any of them resizes only možnost2 at 4800.
const ChoiceLabel kChoiceLabels[] = {
    {"možnost1", N_("Moje jméno není důležitý, ale zajímalo by mě, co nabízíš..."), 4320},
    {"možnost2", N_("Co tě to zajímá? Kašlu na tebe, najdu si někoho lepšího."), 4800},
    {"možnost3", N_("To se mi zdá fér, beru tady máš 200Kč"), 4320},
    {"možnost4", N_("Tady to máš"), 4320},
};

// Row order is the order open() applies the conditions and the order the answers are offered the
// keyboard's focus.
const std::vector<ChoiceRow> kChoices = {
    {"možnost1",
     N_("OK, tak to vypadá, že asi nemáš moc peněz. Tak bych ti pro začátek mohl prodat tyhle "
     "semínka za 150Kč a naučit tě balit Jointy za 50Kč, bereš?"),
     nullptr, "dealer3.wav",
     {}, {hide("možnost1"), caption("možnost2", kTooDear), show("možnost3"), add(&S::nalada, -5)},
     /* shown at the opening when */ {{is(&S::ubalil, 0)}}},
    {"možnost2", N_("To je tvoje chyba, já myslel, že si chceš vydělat. Tak sbohem"), nullptr, "dealer4.wav",
     {}, {hide("možnost1"), hide("možnost2"), hide("možnost3"), hide("sehnatdealera"), add(&S::nalada, -25)},
     /* shown at the opening when */ {{is(&S::ubalil, 0)}, {above(&S::toluen, 0)}}},
    {"možnost3", N_("Tak dobře, vrať se až to budeš mít ubalený."), nullptr, "dealer5.wav",
     {}, {hide("možnost1"), hide("možnost2"), hide("možnost3"), add(&S::penize, -200), add(&S::marianka, 15), add(&S::nalada, 3)}},
    {"možnost4",
     N_("Super, dík. Takže je to velkej pán a všichni mu přezdívaj Big Daddy. Tady máš jeho číslo, je to {1}"),
     &GameState::cislobigdaddyho, "dealer10.wav",
     {}, {hide("možnost4"), hide("možnost2"), set(&S::toluen, 0)},
     /* shown at the opening when */ {{above(&S::toluen, 0)}}},
};

}  // namespace

Dealer::Dealer(Context& g) : Trader(g, kDealerTable) {
  Window& w = window();
  Control& panel = this->panel();
  const Rgb colour = *kDealerTable.colour;
  w.add(Kind::TextField, "text", &panel)
      .geometry(120, 3240, 6855, 975)
      .setCaption(Text::verbatim("Text8"))
      .font(9.75, true)
      .setMultiline(true)
      .setReadOnly(true)  // his words, to read as Big Daddy's are
      .setBackColor(colour);
  for (const ChoiceLabel& c : kChoiceLabels) {
    w.add(Kind::Label, c.name, &panel)
        .geometry(120, c.y, 3090, 360)
        .setCaption(c.caption)
        .font(9.75, true, true)
        .setBackColor(colour)
        .setVisible(false);
  }
  // The reset area is his own text field, so it is not added to the focus list, and moving the
  // pointer over his words sets every answer to size 10.
  dialogue_ = std::make_unique<Dialogue>(g, w, "text", kChoices, Hover{"text", 10, 14});
  const int maxWidth = kDealerTable.place.w - 240;
  // možnost4 is left out and keeps its construction size; the other three refit whenever a caption
  // changes, as možnost2 does after taking kTooDear.
  for (const char* n : {"možnost1", "možnost2", "možnost3"}) dialogue_->sizeToText(n, maxWidth);

  phoneItem_ = &w["použijtelefon"];
  order1_ = &w["zakázka1"];
  order2_ = &w["zakázka2"];
  train_ = &w["vlak"];
  rolled_ = &w["ubaleno"];
  stationItem_ = &w["nádraží"];
}

void Dealer::greet() {
  GameState& s = g_.s;
  // His own prices, under each condition that holds.
  const bool phone = phoneItem_->visible();
  // Each condition that holds rolls again, so one visit can roll up to three times; with 6500
  // money and no phone item shown, this first one rolls.
  if (s.penize < 6501 && !phone) rollPrices();
  if (order1_->visible() && s.hasis < 101) rollPrices();
  if (order2_->visible() && s.penize < 100001) rollPrices();
  // The answers are shown or hidden before any words are set, so the focus move that say queues
  // lands on an answer that is already shown.
  dialogue_->open();
  // What he says: each later line replaces the one before.
  if (s.ubalil == 1) {
    rolled_->setVisible(true);
    cover()->setVisible(false);
    dialogue_->say(kBack);
    g_.sound("dealer2.wav");
  }
  if (s.ubalil == 0) {
    dialogue_->say(kGreeting);
    g_.sound("dealer1.wav");
  }
  if (phone) dialogue_->say(tr(kPhone, s.cislodealera.text()));
  // Sounds are not replaced the way words are: with ubalil at 1 and toluen above 0, both
  // dealer2.wav and dealer9.wav are played.
  if (s.toluen > 0) {
    dialogue_->say(kToluene);
    g_.sound("dealer9.wav");
    dialogue_->apply({caption("možnost2", kRefuseHandOver)});
  }
  // Checked last, so once vlak is shown the station tip replaces every earlier line; it also sets
  // nadraziznamo and shows the station item.
  if (train_->visible()) {
    dialogue_->say(kStation);
    s.nadraziznamo = 1;
    stationItem_->setVisible(true);
  }
}

}  // namespace fumac
