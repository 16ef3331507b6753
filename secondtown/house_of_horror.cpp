/*
 * Builds the house's entrance panel with the guard, his hidden hand, his words and four buttons,
 * creates the Fight on it, and binds the house's menu items. arrive() stops the player at the door
 * only while cestavolna is 0 and then sets it to 1, so later visits go straight in through the
 * places row. At the door, three buttons offer the fight, a polite request that ends the program,
 * and a bribe. A won fight or a paid bribe reveals the fourth button, whose goIn() unlocks the
 * menus and enters.
 */
#include "secondtown/house_of_horror.h"

#include "context/context.h"
#include "platform/after_event.h"
#include "platform/keyboard.h"
#include "secondtown/fight.h"
#include "town/places.h"

namespace fumac {

namespace {


constexpr double kBribe = 20000;  // Kč; exactly this much pays it and leaves 0 Kč

constexpr Msg kStop = N_("Stuj, co tu pohledavaš? Ty tu nemaš co dělat, di pryč!");

// The door's buttons: name, caption, height, font size, shown at first.
struct DoorButton {
  const char* name;
  Msg caption;
  int y;
  double size;
  bool visible;
};
// The fourth button starts hidden at the second one's height, taking its place once the other
// three are gone.
const DoorButton kDoorButtons[] = {
    {"možnostcigi1", N_("Začít se s ním rvát"), 6240, 12, true},
    {"možnostcigi2", N_("Slušně poprosit"), 6600, 9.75, true},
    {"možnostcigi3", N_("Dát mu 20 000 Kč"), 6960, 9.75, true},
    {"možnostcigi4", N_("Vejít dovnitř"), 6600, 9.75, false},
};

// What the head of the house says, one box after another.
constexpr Msg kHeadSays[] = {
    N_("V zakouřeném pokoji na konci chodby sedí na rozvrzaném gauči hlavní cikán a pomalu si tě "
    "prohlíží: „Takže ty jsi ten, co se dostal přes mýho hlídače. To se jen tak někomu nepovede.“"),
    N_("„Tady ve Šluknově se nic nehne bez mýho vědomí. Chceš tu dělat kšefty, tak si to vyřiď s "
    "Karlem v herně. A ke mně choď, jen když máš něco, co stojí za řeč.“"),
};

}  // namespace

HouseOfHorror::HouseOfHorror(Context& g, Places& places)
    : g_(g), places_(places), row_(places.place("důmhrůzy")) {
  // Must come first: the lookups below and the Panel need the door and its buttons to exist.
  buildDoor();
  Window& w = g.second;
  atDoor_ = std::make_unique<Panel>(g, *door_, std::vector<const char*>{"kampůjdeš", "nanádraží", "ty", "hra"});
  w["důmhrůzy"].onClick = [this] { arrive(); };
  w["možnostcigi1"].onClick = [this] { fight_->start(); };
  w["možnostcigi2"].onClick = [this] { askPolitely(); };
  w["možnostcigi3"].onClick = [this] { bribe(); };
  w["možnostcigi4"].onClick = [this] { goIn(); };
  w["promluvitscigošem"].onClick = [this] { talkToHead(); };
}

HouseOfHorror::~HouseOfHorror() = default;

void HouseOfHorror::buildDoor() {
  Window& w = g_.second;
  door_ = &w.add(Kind::Panel, "důmhrůzyvstup");
  door_->geometry(0, 120, 10095, 7455).setBackColor(kBlack).setVisible(false);
  Control& guard = w.add(Kind::Picture, "Cikánobrázek", door_).geometry(120, 120, 8400, 6105).setPicture("guard");
  w.add(Kind::Picture, "rukaobrazek1", &guard).geometry(5760, 1080, 1110, 1560).setPicture("guard_hand").setVisible(false);
  words_ = &w.add(Kind::Label, "textcigi", door_);
  words_->geometry(120, 6360, 4335, 735)
      .setCaption(Text::verbatim("Label2"))
      .font(9.75, true)
      .setForeColor(kLightGrey)
      .setBackColor(kBlack);
  for (const DoorButton& b : kDoorButtons) {
    Control& c = w.add(Kind::Button, b.name, door_);
    c.geometry(4680, b.y, 3855, 375).setCaption(b.caption).font(b.size, true).setVisible(b.visible);
    // The visible flag sorts the rows: three go to doorButtons_ and the single hidden one becomes
    // enterButton_.
    if (b.visible) doorButtons_.push_back(&c);
    else enterButton_ = &c;
  }
  // Built last, after "rukaobrazek1" and "textcigi" exist, since Fight's constructor looks them up
  // by name.
  fight_ = std::make_unique<Fight>(g_, *door_, guard, doorButtons_, *enterButton_);
}

void HouseOfHorror::arrive() {
  GameState& s = g_.s;
  if (s.cestavolna == 0) {
    // The guard stops the player at the door; there is no leaving him.
    atDoor_->show();
    words_->setCaption(kStop);
    // Resetting the phase here makes a fight begun at this door start from its first rows.
    s.fazeboje = 0;
    s.cestavolna = 1;
    // As in a dialogue, the keys start on the first answer to him.
    afterEvent([this] { keys::focusFirst(doorButtons_); });
    return;
  }
  places_.goIn(row_, 10, 3);
}

void HouseOfHorror::askPolitely() {
  g_.box(N_("Cikán neměl náladu na tvý přihlouplý kecy a rovnou tě probodnul nožem"));
  g_.pf.endProgram();
}

void HouseOfHorror::bribe() {
  GameState& s = g_.s;
  if (s.penize < kBribe) g_.box(N_("Na úplatek nemáš dost peněz"));
  // The two tests are complementary, so exactly one box shows; 19 999 Kč gets only the refusal.
  if (s.penize >= kBribe) {
    g_.box(N_("Dal jsi cikánovi 20 000Kč a on ti uvolnil vstup do baráku"));
    for (Control* b : doorButtons_) b->setVisible(false);
    enterButton_->setVisible(true);
    s.penize -= kBribe;
    // The door's other buttons are now hidden, so the keys move to the one still usable.
    keys::focusFirst({enterButton_});
  }
}

void HouseOfHorror::goIn() {
  // Through the door: the menus back, the house's own entry, and only then the door gone.
  atDoor_->lockMenus(false);
  places_.goIn(row_, 1, 1);
  door_->setVisible(false);
}

void HouseOfHorror::talkToHead() {
  for (const Msg& words : kHeadSays) g_.box(words);
  g_.s.sekundy += 10;
  g_.second.setMessage(N_("Pokecal sis s hlavním cikánem"));
}

}  // namespace fumac
