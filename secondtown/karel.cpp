/*
 * Karel is a Trader over kKarelTable that adds three choice labels on its panel in the table's
 * colour and runs them through a Dialogue. Choosing to play applies its row's effects, setting
 * zahral to 1 and taking 45 Kč, which makes him treat the player as a regular. Before that, asking
 * for drugs hides the choices and asking about the gypsies is refused; afterwards the first hides
 * the trader's cover and the second shows the "důmhrůzy" menu item.
 */
#include "secondtown/karel.h"

#include <string>

#include "context/context.h"

namespace fumac {

namespace {

using S = GameState;

constexpr int kHourPrice = 45;  // Kč for an hour at the games

// The choices: label, caption, height in the panel.
struct ChoiceLabel {
  const char* name;
  Text caption;
  int y;
};
const ChoiceLabel kChoiceLabels[] = {
    {"možnost1", N_("Nabízíš drogy?"), 4320},
    {"možnost2", tr(N_("Rád bych si zahrál ({1}Kč/hod)"), kHourPrice), 4800},
    {"možnost3", N_("Co mi povíš o cíkánech?"), 5280},
};

// All three are offered whenever he greets.
const std::vector<Conditions> kAlways = {{}};

// What the choices say and do; his wariness of strangers is his own code.
const std::vector<ChoiceRow> kChoices = {
    {"možnost1", {}, nullptr, nullptr, {}, {}, kAlways},
    {"možnost2", {}, nullptr, nullptr, N_("Parádně ses vyřádil na těch nejnovějších hrách"),
     {set(&S::zahral, 1), add(&S::penize, -kHourPrice), add(&S::sekundy, 10), add(&S::nalada, 15)}, kAlways},
    {"možnost3", {}, nullptr, nullptr, {}, {}, kAlways},
};

}  // namespace

Karel::Karel(Context& g) : Trader(g, kKarelTable) {
  Window& w = window();
  Control& panel = this->panel();
  // Dereferences the table's colour, so kKarelTable must have one.
  const Rgb green = *kKarelTable.colour;
  w[kKarelTable.title].setForeColor(kWhite);  // white on the green reads (4.5:1), as the choices do
  for (const ChoiceLabel& c : kChoiceLabels) {
    // choices_ keeps the labels so askForDrugs can hide them all.
    choices_.push_back(&w.add(Kind::Label, c.name, &panel)
                            .geometry(120, c.y, 3975, 375)
                            .setCaption(c.caption)
                            .font(10)
                            .setForeColor(kWhite)
                            .setBackColor(green));
  }
  dialogue_ = std::make_unique<Dialogue>(g, w, "text", kChoices, Hover{"text", 10, 12});
  // Rows one and three carry no reply or effects of their own; these handlers give his answers,
  // depending on regular().
  dialogue_->then("možnost1", [this] { askForDrugs(); });
  dialogue_->then("možnost3", [this] { askAboutGypsies(); });
  houseItem_ = &w["důmhrůzy"];
}

bool Karel::regular() const { return g_.s.zahral == 1; }

void Karel::greet() {
  dialogue_->open();
  dialogue_->say(regular() ? N_("Čau kámo, tak co to bude?") : N_("Nazdar, tebe jsem tu ještě neviděl. Co potřebuješ?"));
}

void Karel::askForDrugs() {
  if (!regular()) {
    dialogue_->say(N_("Cože? Drogy? A co ty seš vůbec zač? Nějakej fízl co? Radši si dej vodjezd."));
    for (Control* c : choices_) c->setVisible(false);
    return;
  }
  dialogue_->say(N_("Mno, že seš to ty. Tak teda jo."));
  cover()->setVisible(false);
}

void Karel::askAboutGypsies() {
  if (!regular()) {
    dialogue_->say(N_("Nejdřív si zahraj."));
    return;
  }
  dialogue_->say(N_("Cikáni ovládaj celej Šluknov, dej si na ně bacha. Sídlej v domu hrůzy."));
  houseItem_->setVisible(true);
}

}  // namespace fumac
