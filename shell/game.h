// One running game: the shared state, the three windows and the parts of the
// game that work on them. It only talks to the world through the platform.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace fumac {

class IntroWindow;
class MainWindow;
class RuleTick;
class Mirror;
class Prices;
class Places;
class WaysHome;
class Shops;
class HomeActions;
class SaveSlots;
class Dealer;
class Boys;
class Homeless;
class BigDaddy;
class Phone;
class TownWindow;
class SecondWindow;
class Music;

class Game {
 public:
  explicit Game(Platform& platform);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The program starts: the intro window opens.
  void start();
  // The system asks the program to end (a signal): the orderly end, with the
  // end record once the game has begun.
  void endOnRequest();

  Platform& pf;
  GameState s;
  Window uvod, form2, hra2;

  std::vector<Window*> windows() { return {&uvod, &form2, &hra2}; }
  Window* window(const std::string& name);

  void box(const std::string& text) { pf.messageBox(text); }
  void sound(const std::string& file) { pf.playSound(file); }
  double rnd() { return pf.random().next(); }

  // Year turns already announced; shared by the rule ticks of both towns.
  int yearsCounted = 0;
  // Brings the year count in line with the day counter (start, load).
  void resetYearCount();

  // The two towns' windows: status bar, base picture, scene switches.
  std::unique_ptr<TownWindow> homeTown, secondTown;

  // The home picture: while it shows, the player is at home.
  Control& homePicture();
  bool atHome() const;
  void setMessage(const std::string& text);  // the home town's status line `p`

  std::unique_ptr<IntroWindow> intro;
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<RuleTick> ruleTick;
  std::unique_ptr<Mirror> mirror;
  std::unique_ptr<Prices> prices;
  std::unique_ptr<Places> places;
  std::unique_ptr<WaysHome> waysHome;
  std::unique_ptr<Shops> shops;
  std::unique_ptr<HomeActions> homeActions;
  std::unique_ptr<SaveSlots> saveSlots;
  std::unique_ptr<Dealer> dealer;
  std::unique_ptr<Boys> boys;
  std::unique_ptr<Homeless> homeless;
  std::unique_ptr<BigDaddy> bigDaddy;
  std::unique_ptr<Phone> phone;
  std::unique_ptr<SecondWindow> second;
  std::unique_ptr<Music> music;
};

}  // namespace fumac
