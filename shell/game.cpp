#include "shell/game.h"

#include <cmath>

#include "characters/big_daddy.h"
#include "characters/boys.h"
#include "characters/dealer.h"
#include "characters/homeless.h"
#include "characters/phone.h"
#include "characters/prices.h"
#include "platform/number_text.h"
#include "rules/mirror.h"
#include "rules/rule_tick.h"
#include "secondtown/second_window.h"
#include "shell/intro_window.h"
#include "shell/main_window.h"
#include "shell/music.h"
#include "shell/save_slots.h"
#include "shell/town_window.h"
#include "town/home_actions.h"
#include "town/places.h"
#include "town/shops.h"
#include "town/ways_home.h"

namespace fumac {

Game::Game(Platform& platform)
    : pf(platform),
      uvod("Uvod", platform.observerSlot()),
      form2("Form2", platform.observerSlot()),
      hra2("hra2", platform.observerSlot()) {
  s.setDecimalSeparator(pf.decimalSeparator());
  intro = std::make_unique<IntroWindow>(*this);
  // The main window: its frame first, then the parts that add its panels.
  main = std::make_unique<MainWindow>(*this);
  homeTown = std::make_unique<TownWindow>(form2, "domaobrázek", "doma");
  boys = std::make_unique<Boys>(*this);
  homeless = std::make_unique<Homeless>(*this);
  dealer = std::make_unique<Dealer>(*this);
  bigDaddy = std::make_unique<BigDaddy>(*this);
  mirror = std::make_unique<Mirror>(*this, form2, true);
  saveSlots = std::make_unique<SaveSlots>(*this);
  ruleTick = std::make_unique<RuleTick>(*this);
  prices = std::make_unique<Prices>(*this);
  places = std::make_unique<Places>(*this);
  waysHome = std::make_unique<WaysHome>(*this);
  shops = std::make_unique<Shops>(*this);
  homeActions = std::make_unique<HomeActions>(*this);
  phone = std::make_unique<Phone>(*this);
  second = std::make_unique<SecondWindow>(*this);
  // The music menu of every window that has one.
  music = std::make_unique<Music>(*this);
  for (Window* w : windows())
    if (w->find("Skladba1")) music->bindMenu(*w);
  // Every part has built its panels, in whatever order: now they are stacked.
  main->stackPanels();
}

Game::~Game() = default;

void Game::start() {
  // A save cut short by a crash leaves its temporary file; the save itself is whole.
  pf.files().removeLeftoverTemporaries(Place::Program, "Data");
  intro->open();
}

void Game::endOnRequest() {
  if (main->startedUp()) main->orderlyEnd();
  pf.endProgram();
}

Window* Game::window(const std::string& name) {
  for (Window* w : windows())
    if (w->name() == name) return w;
  return nullptr;
}

void Game::resetYearCount() {
  double d = s.den.num();
  yearsCounted = d > 365 ? saturatingInteger<int>(std::floor((d - 1) / 365)) : 0;
}

Control& Game::homePicture() { return homeTown->basePicture(); }

bool Game::atHome() const { return homeTown->atBase(); }

void Game::setMessage(const std::string& text) { homeTown->setMessage(text); }

}  // namespace fumac
