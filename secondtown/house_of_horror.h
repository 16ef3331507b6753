// The house of horror: the guard at its door (fight, ask politely, bribe),
// the way in, and the inside with its head; the way back is the house's row.
#pragma once

#include <memory>
#include <vector>

#include "context/panel.h"

namespace fumac {

class Context;
class Control;
class Fight;
class Places;
struct PlaceRow;

class HouseOfHorror {
 public:
  // places: the second town's, which hold the house's row and its way in and back.
  HouseOfHorror(Context& g, Places& places);
  ~HouseOfHorror();
  void arrive();      // "Kam půjdeš?" → "Dům Hrůzy"
  void askPolitely(); // "Slušně poprosit"
  void bribe();       // "Dát mu 20 000 Kč"
  void goIn();        // "Vejít dovnitř"
  void talkToHead();  // "Promluvit s hlavním cikánem"

 private:
  void buildDoor();
  Context& g_;
  Places& places_;
  const PlaceRow& row_;
  Control* door_ = nullptr;   // the entrance panel
  Control* words_ = nullptr;  // the guard's words, then the blow under the pointer
  std::vector<Control*> doorButtons_;
  Control* enterButton_ = nullptr;
  std::unique_ptr<Panel> atDoor_;  // the door, the menus locked while the player stands at it
  std::unique_ptr<Fight> fight_;
};

}  // namespace fumac
