#include "secondtown/second_window.h"

#include "characters/trader_table.h"
#include "context/context.h"
#include "rules/condition_rules.h"
#include "rules/rule_list.h"
#include "town/home_actions.h"

namespace fumac {

namespace {

// The menu bar: level, name, caption, shown at start. The first-aid kit's item,
// like a priced one, gets its caption from its part, with the health it gives.
const MenuRow kMenus[] = {
    {0, "kampůjdeš", N_("Kam půjdeš?"), true},
    {1, "nádraží", N_("Nádraží"), true},
    {1, "herna", N_("Herna"), true},
    {1, "důmhrůzy", N_("Dům Hrůzy"), true},
    {0, "důmhrůzy2", N_("Dům Hrůzy"), false},
    {1, "promluvitscigošem", N_("Promluvit s hlavním cikánem"), true},
    {1, "odejít2", N_("Odejít na nádraží"), true},
    {0, "herna2", N_("Herna"), false},
    {1, "promluvitskarlem", N_("Promluvit s Karlem"), true},
    {1, "koupittatranku", {}, true},
    {1, "odejít", N_("Odejít na nádraží"), true},
    {0, "nanádraží", N_("Na nádraží"), true},
    {1, "jetdorumburku", {}, true},
    {0, "ty", N_("Ty"), true},
    {1, "dejsicigáro", N_("Dej si cigáro"), false},
    {1, "použijlékárničku", {}, false},
    {1, "pohleddozrcadla", N_("Pohled do zrcadla"), true},
    {0, "hra", N_("Hra"), true},
    {1, "hudba", N_("Hudba"), true},
    {2, "Skladba1", N_("Skladba1"), true},
    {2, "Skladba2", N_("Skladba2"), true},
    {2, "Skladba3", N_("Skladba3"), true},
    {1, "save", N_("Save"), true},
    {1, "load", N_("Load"), true},
    {1, "ohře", N_("O hře"), true},
    {1, "kone", N_("Konec"), true},
};

// The place pictures; exactly one shows at a time.
struct PictureRow {
  const char* name;
  const char* asset;
  bool visible;
};

const PictureRow kPlacePictures[] = {
    {"nádražíobrázek", "station2", true},
    {"hernaobrázek", "gambling_hall", false},
    {"důmhrůzyobrázek", "house_of_horror", false},
};

}  // namespace

SecondWindow::SecondWindow(Context& g, HomeActions& actions) : g_(g), actions_(actions) {
  buildFrame();
  g.second.buildMenuBar(kMenus);
  g.second.setBase("nádražíobrázek", "nanádraží");
  bindItems();
  // The window's rule tick, in its order; it starts with the first trip.
  rules_ = std::make_unique<RuleList>(g.second["Timer1"], std::vector<RuleList::Step>{
      [this] { checkDebt(g_); },
      [this] { moneyShown(g_, g_.second); },
      [this] { announcedDayTurn(g_); },
      [this] { checkYearTurn(g_); },
      [this] { cigarettes(g_, g_.second); },
      [this] { clampMood(g_); },
      [this] { checkDeath(g_); },
      [this] { capHealth(g_); },
      [this] { clampSobriety(g_); },
  });
}

void SecondWindow::stackPanels() {
  // The panels over the pictures, bottom first, whichever part built them.
  g_.second.setStacking(withTraderPanels({"zrcadlo", "Karel", "důmhrůzyvstup"}, &Context::second));
}

SecondWindow::~SecondWindow() = default;

void SecondWindow::buildFrame() {
  TownWindow& w = g_.second;
  w.setCaption(N_("Fumač"));
  w.geometry(900, 960, 10260, 7665);
  w.setBackColor(kBlack);
  w.setPicture("icon");
  for (const auto& row : kPlacePictures) {
    w.add(Kind::Picture, row.name).geometry(120, 120, 9405, 6435).setPicture(row.asset).setVisible(row.visible);
  }
  w.buildStatusBar({120, 6720, 3855, 735, N_("Jsi ve Šluknově"), N_("Nádraží")});
  for (const char* t : {"Timer1", "zrcadlotimer", "akcetimer"}) w.timer(t);
}

void SecondWindow::bindItems() {
  Window& w = g_.second;
  GameState& s = g_.s;
  Control& kit = w["použijlékárničku"];
  // "Ty": the kit's item shows while a kit is held; smoking as at home.
  w["ty"].onOpen = [&kit, &s] { kit.setVisible(s.lekarnicka.num() != 0); };
  kit.setCaption(HomeActions::firstAidCaption()).onClick = [this, &kit] { actions_.firstAid(kit); };
  w["dejsicigáro"].onClick = [this] { actions_.smoke(g_.second); };
  // "Hra": games are saved and loaded at home only.
  w["save"].setEnabled(false);
  w["load"].setEnabled(false);
}

}  // namespace fumac
