// One running game: the context every part reads and the parts themselves.
// This is the assembly, the only place that knows every part: game.cpp builds
// them in order and binds the calls that go from one part to another.
#pragma once

#include <memory>
#include <vector>

#include "context/context.h"

namespace fumac {

class IntroWindow;
class Program;
class RuleTick;
class Mirror;
class Places;
class RockClubDoor;
class Shops;
class HomeActions;
class SaveSlots;
class Dealer;
class Boys;
class Homeless;
class BigDaddy;
class Phone;
class SecondWindow;
class Travel;
class GamblingHall;
class Karel;
class HouseOfHorror;
class Music;
class LanguageMenu;
class Trader;

class Game : public Context {
 public:
  explicit Game(Platform& platform);
  ~Game();

  // The program starts: the intro window opens.
  void start();
  // The system asks the program to end (a signal): the orderly end, with the
  // end record once the game has begun.
  void endOnRequest();

  // The parts, for the tests and benchmarks that drive one directly.
  std::unique_ptr<IntroWindow> introWindow;
  std::unique_ptr<Program> program;
  std::unique_ptr<Boys> boys;
  std::unique_ptr<Homeless> homeless;
  std::unique_ptr<Dealer> dealer;
  std::unique_ptr<BigDaddy> bigDaddy;
  std::unique_ptr<Mirror> mirror;
  std::unique_ptr<SaveSlots> saveSlots;
  std::unique_ptr<RuleTick> ruleTick;
  std::unique_ptr<Places> places;
  std::unique_ptr<RockClubDoor> rockClubDoor;
  std::unique_ptr<Shops> shops;
  std::unique_ptr<HomeActions> homeActions;
  std::unique_ptr<Phone> phone;
  std::unique_ptr<SecondWindow> secondWindow;
  std::unique_ptr<Mirror> secondMirror;
  std::unique_ptr<Travel> travel;
  std::unique_ptr<Places> secondTownPlaces;
  std::unique_ptr<GamblingHall> gamblingHall;
  std::unique_ptr<Karel> karel;
  std::unique_ptr<HouseOfHorror> houseOfHorror;
  std::unique_ptr<Music> music;
  std::unique_ptr<LanguageMenu> languageMenu;
  // The traders listed beyond these (characters/trader_table.h), in their order.
  std::vector<std::unique_ptr<Trader>> moreTraders;
};

}  // namespace fumac
