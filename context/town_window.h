// A town's window: the frame both towns share. Besides its controls it knows
// the status line, the money and place labels of the status bar, the base
// picture that says the player is at his base (home in the home town, the
// station in the second town) and the scene switches between the base and a
// place.
#pragma once

#include <span>
#include <string>

#include "platform/control.h"

namespace fumac {

class GameState;

// Where a town window's status line sits and what its status bar says at first.
struct StatusBar {
  int messageX, messageY, messageW, messageH;
  Msg message;  // the status line `p`
  Msg place;    // the place label `p2`
};

// A row of a town window's menu bar: how deep it lies (0 on the bar itself,
// 1 in a menu of the bar, and so on, under the last row one level up), name,
// caption, shown at start and check mark. An item that sells something has no
// caption here: the part that charges the price gives it one with the price.
struct MenuRow {
  int level;
  const char* name;
  Msg caption;
  bool visible;
  bool checked = false;
};

class TownWindow : public Window {
 public:
  TownWindow(std::string name, ControlObserver** observer) : Window(std::move(name), observer) {}

  // Builds the menu bar from its rows, top to bottom.
  void buildMenuBar(std::span<const MenuRow> rows);

  // Builds the status line `p` and the frames "Peníze" (`prašule`) and "Místo" (`p2`).
  void buildStatusBar(const StatusBar& bar);
  // Names the base picture and the base menu, once the frame and the menus are built.
  void setBase(const char* basePicture, const char* baseMenu);

  void setMessage(const Text& text);  // the status line `p`
  const std::string& message() const;
  void setPlace(const Text& text);    // the place label `p2`
  void showMoney(const GameState& s);        // `prašule` shows `penize`

  // The base picture: while it shows, the player is at his base.
  Control& basePicture() const { return *basePicture_; }
  bool atBase() const;
  Control& smokeItem() const { return *smokeItem_; }  // "Dej si cigáro"

  // The place's picture and menu instead of the base's ("Kam půjdeš?" stays).
  void showPlace(const std::string& picture, const std::string& menu);
  void hideWhereTo();  // "Kam půjdeš?" hidden
  // Back at the base: its picture, "Kam půjdeš?" and its menu instead of the place's.
  void showBase(const std::string& picture, const std::string& menu);

 private:
  Control *message_ = nullptr, *money_ = nullptr, *place_ = nullptr;
  Control *basePicture_ = nullptr, *baseMenu_ = nullptr, *whereTo_ = nullptr, *smokeItem_ = nullptr;
};

}  // namespace fumac
