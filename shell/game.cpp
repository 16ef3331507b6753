#include "shell/game.h"

#include "characters/big_daddy.h"
#include "characters/boys.h"
#include "characters/dealer.h"
#include "characters/homeless.h"
#include "characters/phone.h"
#include "characters/trader.h"
#include "rules/mirror.h"
#include "rules/rule_tick.h"
#include "secondtown/gambling_hall.h"
#include "secondtown/house_of_horror.h"
#include "secondtown/karel.h"
#include "secondtown/second_places.h"
#include "secondtown/second_window.h"
#include "secondtown/travel.h"
#include "shell/home_window.h"
#include "shell/intro_window.h"
#include "shell/language_menu.h"
#include "shell/music.h"
#include "shell/program.h"
#include "shell/save_slots.h"
#include "town/home_actions.h"
#include "town/places.h"
#include "town/rock_club.h"
#include "town/shops.h"

namespace fumac {

// The order is the order in which the windows get their controls; a part that
// calls another part late (on a click or a tick) reaches it through the
// assembly, so the two need not know each other.
Game::Game(Platform& platform) : Context(platform) {
  introWindow = std::make_unique<IntroWindow>(
      *this, [this] { program->startUp(); }, [this] { travel->fromIntro(); });
  // The home window: its frame first, then the parts that add its panels.
  buildHomeWindow(*this);
  boys = std::make_unique<Boys>(*this);
  homeless = std::make_unique<Homeless>(*this);
  dealer = std::make_unique<Dealer>(*this);
  bigDaddy = std::make_unique<BigDaddy>(*this, [this] {
    home.setMessage(N_("Jsi doma"));
    places->backAtBase("bigdaddyhopodnik");
  });
  mirror = std::make_unique<Mirror>(*this, home, true);
  saveSlots = std::make_unique<SaveSlots>(*this);
  ruleTick = std::make_unique<RuleTick>(*this, [this] { rockClubDoor->tick(); }, [this] { places->showKnown(); });
  places = std::make_unique<Places>(*this, home, homePlaces(), kHomeTown);
  rockClubDoor = std::make_unique<RockClubDoor>(*this, *places);
  shops = std::make_unique<Shops>(*this);
  homeActions = std::make_unique<HomeActions>(*this);
  phone = std::make_unique<Phone>(*this);
  // The second town: its window, then its parts; it shares the player's own actions with home.
  secondWindow = std::make_unique<SecondWindow>(*this, *homeActions);
  secondMirror = std::make_unique<Mirror>(*this, second, false);
  travel = std::make_unique<Travel>(*this);
  secondTownPlaces = std::make_unique<Places>(*this, second, secondPlaces(), kSecondTown);
  gamblingHall = std::make_unique<GamblingHall>(*this);
  karel = std::make_unique<Karel>(*this);
  houseOfHorror = std::make_unique<HouseOfHorror>(*this, *secondTownPlaces);
  for (const CastRow& row : fumac::moreTraders())
    moreTraders.push_back(row.make ? row.make(*this) : std::make_unique<Trader>(*this, *row.table));
  program = std::make_unique<Program>(*this);
  // The music menu of every window that has one.
  music = std::make_unique<Music>(*this);
  for (Window* w : windows())
    if (w->find("Skladba1")) music->bindMenu(*w);
  // The language menu last on every window's menu bar.
  languageMenu = std::make_unique<LanguageMenu>(*this);
  for (Window* w : windows())
    if (!w->menuBar().empty()) languageMenu->build(*w);
  // Every part has built its panels, in whatever order: now they are stacked.
  secondWindow->stackPanels();
  stackHomePanels(*this);
  // Another language: every text of every window is drawn again in it.
  pf.redrawTexts = [this] {
    for (Window* w : windows()) {
      w->notify(*w, DirtyCaption | DirtyMisc);
      for (Control* c : w->all()) w->notify(*c, DirtyCaption | DirtyMisc);
    }
  };
}

Game::~Game() { pf.redrawTexts = nullptr; }

void Game::start() {
  // A save cut short by a crash leaves its temporary file; the save itself is whole.
  pf.files().removeLeftoverTemporaries(Place::Program, "Data");
  introWindow->open();
}

void Game::endOnRequest() {
  if (program->startedUp()) program->orderlyEnd();
  pf.endProgram();
}

}  // namespace fumac
