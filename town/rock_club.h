// The Rock Club's own rule in the home town's tick: a player too drunk is
// thrown out, home.
#pragma once

namespace fumac {

class Context;
class Control;
class Places;

class RockClubDoor {
 public:
  RockClubDoor(Context& g, Places& places);
  void tick();  // one step of the rule tick

 private:
  Context& g_;
  Places& places_;
  Control& menu_;  // the Rock Club's menu: while it shows, the player is there
};

}  // namespace fumac
