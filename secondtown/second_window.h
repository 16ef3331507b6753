// The second town's window: its frame, menus, status bar, mirror and its own
// rule tick, the items of "Ty" and "Hra", and the places' panels stacked.
#pragma once

#include <memory>

namespace fumac {

class Game;
class RuleList;
class Mirror;
class Travel;
class GamblingHall;
class Karel;
class HouseOfHorror;

class SecondWindow {
 public:
  explicit SecondWindow(Game& g);
  ~SecondWindow();

  RuleList& ruleTick() { return *rules_; }
  Travel& travel() { return *travel_; }

 private:
  void buildFrame();
  void buildMenus();
  void bindItems();
  Game& g_;
  std::unique_ptr<RuleList> rules_;
  std::unique_ptr<Mirror> mirror_;
  std::unique_ptr<Travel> travel_;
  std::unique_ptr<GamblingHall> hall_;
  std::unique_ptr<Karel> karel_;
  std::unique_ptr<HouseOfHorror> house_;
};

}  // namespace fumac
