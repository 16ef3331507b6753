/*
 * Builds the home town's window on the context's home window and binds the menu hooks that need
 * only the game state. Six place pictures share one scene area and only the home picture is shown.
 * A hidden "Zasazeno" label sits on the home picture, the status bar runs below the pictures, and
 * five black 75×75 markers keep state through their visibility. Of the three timers only "časovač"
 * is bound here. "kampůjdeš" refreshes its fee check marks each time it opens, and "ty" hides the
 * first-aid item when no kit is left. stackHomePanels comes later, once every part has added its
 * panels.
 */
#include "shell/home_window.h"

#include <utility>
#include <vector>

#include "characters/trader_table.h"
#include "context/context.h"
#include "town/place.h"

namespace fumac {

namespace {

// The menu bar: level, name, caption, shown at start, check mark. The first-aid
// kit's item, like a priced one, gets its caption from its part, with the health
// it gives.

const MenuRow kMenus[] = {
    {0, "kampůjdeš", N_("Kam půjdeš?"), true, false},
    {1, "Rockclub", N_("Rock Club"), true, false},
    {1, "pennymarket", N_("Penny Market"), true, true},
    {1, "márnice", N_("Márnice"), false, true},
    {1, "bigdaddyhopodnik", N_("Big Daddyho podnik"), false, false},
    {1, "nádraží", N_("Nádraží"), false, true},
    {0, "doma", N_("Doma"), true, false},
    {1, "jítspát", N_("jít spát"), true, false},
    {1, "skliditúrodu", N_("Sklidit Úrodu"), false, false},
    {0, "Rockclub2", N_("Rock Club"), false, false},
    {1, "sehnatdealera", N_("Sehnat Dealera"), true, false},
    {1, "koupitsicigára", {}, true, false},
    {1, "alkohol", N_("Alkohol"), true, false},
    {2, "pivo", {}, true, false},
    {2, "vodka", {}, true, false},
    {2, "fernet", {}, true, false},
    {2, "rum", {}, true, false},
    {2, "myslivec", {}, true, false},
    {2, "jimbeam", {}, true, false},
    {1, "odejítdomů", N_("Odejít domů"), true, false},
    {0, "nádraží2", N_("Nádraží"), false, false},
    {1, "odjetdošluknova", {}, true, false},
    {1, "promluvitshoumlesem", N_("Promluvit s houmlesem"), true, false},
    {1, "odejít", N_("Odejít domů"), true, false},
    {0, "bigdaddyhopodnik2", N_("Big daddyho podnik"), false, false},
    {1, "sehnatbigdaddyho", N_("Sehnat Big daddyho"), true, false},
    {1, "koupitjoint", {}, true, false},
    {1, "odejítdomů4", N_("Odejít domů"), true, false},
    {0, "márnice2", N_("Márnice"), false, false},
    {1, "promluvitsklukama", N_("Promluvit s klukama"), true, false},
    {1, "odejítdomů3", N_("Odejít domů"), true, false},
    {0, "ty", N_("Ty"), true, false},
    {1, "použijtelefon", N_("Použij telefon"), false, false},
    {1, "použijlékárničku", {}, false, false},
    {1, "dejsicigáro", N_("Dej si cigáro"), false, false},
    {1, "pohleddozrcadla", N_("Pohled do zrcadla"), true, false},
    {0, "pennymarket2", N_("Penny Market"), false, false},
    {1, "koupitlékárničku", {}, true, false},
    {1, "koupitcigára", {}, true, false},
    {1, "kupmobil", {}, true, false},
    {1, "odejítdomů2", N_("Odejít domů"), true, false},
    {0, "hra", N_("Hra"), true, false},
    {1, "hudba", N_("Hudba"), true, false},
    {2, "Skladba1", N_("skladba1"), true, false},
    {2, "Skladba2", N_("skladba2"), true, false},
    {2, "Skladba3", N_("skladba3"), true, false},
    {1, "saveaload", N_("Save / Load"), true, false},
    {2, "pozice1", N_("Pozice1"), true, false},
    {3, "save", N_("Save"), true, false},
    {3, "load", N_("Load"), true, false},
    {2, "pozice2", N_("Pozice2"), true, false},
    {3, "save2", N_("Save"), true, false},
    {3, "load2", N_("Load"), true, false},
    {2, "pozice3", N_("Pozice3"), true, false},
    {3, "save3", N_("Save"), true, false},
    {3, "load3", N_("Load"), true, false},
    {1, "ohře", N_("O hře"), true, false},
    {1, "konec", N_("Konec"), true, false},
};

// The place pictures, all stacked over the scene area.
struct PictureRow {
  // The control's name in the window; other code finds the picture by it, as with w["domaobrázek"]
  // below.
  const char* name;
  const char* asset;
  // Left edge only: every picture takes top 120 and size 9400×6430, and only the rock club's sits
  // at 240.
  int x;
};

// All of these start hidden except "domaobrázek", so the home scene is the one seen first.
const PictureRow kPlacePictures[] = {
    {"domaobrázek", "home", 120},        {"rokáč", "rockclub", 240},
    {"pennyobrázek", "pennymarket", 120}, {"márniceobrázek", "morgue", 120},
    {"klubobrázek", "club", 120},        {"nádražíobrázek", "station", 120},
};

// Markers: labels whose visibility keeps a piece of the game's state.
struct MarkerRow {
  const char* name;
  // Position of a marker; its 75×75 size and black colours come from the loop in buildHomeWindow.
  int x, y;
  // Starting visibility; only "poprve" begins shown.
  bool visible;
};

const MarkerRow kMarkers[] = {
    {"poprve", 9840, 2040, true},   {"vlak", 10080, 120, false},  {"zakázka1", 9840, 480, false},
    {"zakázka2", 9840, 1200, false}, {"ubaleno", 9960, 1320, false},
};

// The panels above the place pictures and the status bar, bottom first;
// whichever part builds them, and whenever, they stack in this order.
const char* const kPanelStacking[] = {
    "mobil", "telefonování", "kluk1", "poprava", "houmles", "dealer1", "zrcadlo", "bigdaddy", "Savus",
};

}  // namespace

void buildHomeWindow(Context& g) {
  TownWindow& w = g.home;
  w.setCaption(N_("Fumač"));
  w.geometry(855, 945, 10245, 7680);
  w.setBackColor(kBlack);
  w.setPicture("icon");

  // row.name is a const char*, so it is wrapped in std::string to compare the text rather than two
  // addresses.
  for (const auto& row : kPlacePictures) {
    w.add(Kind::Picture, row.name)
        .geometry(row.x, 120, 9400, 6430)
        .setPicture(row.asset)
        .setVisible(std::string(row.name) == "domaobrázek");
  }
  // The home picture is passed as the third argument, so the label belongs to that picture; it
  // starts hidden.
  Control& plant = w.add(Kind::Label, "zasazeno", &w["domaobrázek"]);
  plant.geometry(3720, 3120, 1335, 375)
      .setCaption(N_("Zasazeno"))
      .font(12, true)
      .setAlign(Align::Center)
      .setBackColor(kBlack)
      .setForeColor(kWhite)
      .setTooltip(N_("Až bude barva pozadí úplně červená, můžeš sklidit úrodu."))
      .setVisible(false);

  // The status bar starts at top 6600, just under the pictures, which end at 120 + 6430 = 6550.
  // Its first text names the 300 Kč that Program::startUp puts in penize.
  w.buildStatusBar({120, 6600, 4575, 1335, N_("Právě jsi doma. Dostal jsi kapesné 300 Kč."), N_("Doma")});

  // Back and fore colour are both black, so a marker shows nothing; only whether it is visible
  // counts.
  for (const auto& m : kMarkers) {
    w.add(Kind::Label, m.name)
        .geometry(m.x, m.y, 75, 75)
        .setBackColor(kBlack)
        .setForeColor(kBlack)
        .setVisible(m.visible);
  }

  // The traders make their own ticks with their panels.
  for (const char* t : {"Timer1", "časovač", "zrcadlotimer"}) w.timer(t);
  // Adds one to sekundy per tick. This timer's interval of 1000 is set in Program::startUp, so
  // sekundy counts only once a game has started.
  w.resolve("časovač").onTick = [&g] { g.s.sekundy += 1; };

  // The items must exist before the resolve calls below, which look them up by name.
  w.buildMenuBar(kMenus);

  // A tick beside each place with an entry fee the money is over; below the
  // fee none, and exactly at it the tick stays as it was.
  std::vector<std::pair<Control*, int>> paid;
  // Each item is resolved once, here. A place with fee 0 gets no entry, so its check mark is never
  // touched by the hook.
  for (const PlaceRow& place : homePlaces())
    if (place.fee > 0) paid.push_back({&w.resolve(place.item), place.fee});
  // The vector is captured by value because the local one ends with this function. With a fee of
  // 20: money 25 checks the item, 15 clears it, and 20 leaves it as it was.
  w.resolve("kampůjdeš").onOpen = [&g, paid] {
    // penize is read as a double, so each int fee is compared after conversion and fractions
    // count: 20.5 is over a fee of 20.
    const double money = g.s.penize;
    for (const auto& [item, fee] : paid) {
      if (money > fee) item->setChecked(true);
      if (money < fee) item->setChecked(false);
    }
  };
  Control& useKit = w.resolve("použijlékárničku");
  w.resolve("ty").onOpen = [&g, &useKit] {
    // This only ever hides the item; nothing in this function shows it again once a kit is bought.
    if (g.s.lekarnicka.num() == 0) useKit.setVisible(false);
  };
  w.setBase("domaobrázek", "doma");
}

// Must follow every part's build, since the order names panels those parts add. The fixed list
// goes with &Context::home through withTraderPanels, and setStacking gets the result.
void stackHomePanels(Context& g) {
  g.home.setStacking(withTraderPanels({std::begin(kPanelStacking), std::end(kPanelStacking)}, &Context::home));
}

}  // namespace fumac
