// What both towns' windows share: the status line, the money and place
// labels of the status bar, the base picture that says the player is at his
// base (home in the home town, the station in the second town) and the scene
// switches between the base and a place.
#pragma once

#include <string>

namespace fumac {

class Window;
class Control;
class GameState;

// Where a town window's status line sits and what its status bar says at first.
struct StatusBar {
  int messageX, messageY, messageW, messageH;
  const char* message;  // the status line `p`
  const char* place;    // the place label `p2`
};

class TownWindow {
 public:
  // Builds the status line `p` and the frames "Peníze" (`prašule`) and "Místo" (`p2`).
  static void buildStatusBar(Window& w, const StatusBar& bar);

  // The window is built: its status bar, base picture, base menu and smoking item.
  TownWindow(Window& w, const char* basePicture, const char* baseMenu);

  Window& window() const { return w_; }

  void setMessage(const std::string& text);  // the status line `p`
  const std::string& message() const;
  void setPlace(const std::string& text);    // the place label `p2`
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
  Window& w_;
  Control *message_, *money_, *place_, *basePicture_, *baseMenu_, *whereTo_, *smokeItem_;
};

}  // namespace fumac
