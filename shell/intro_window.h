// The first window: the player types a name and an age and enters the game.
#pragma once

namespace fumac {

class Game;
class Control;

class IntroWindow {
 public:
  explicit IntroWindow(Game& g);
  void open();

 private:
  void enter();           // the entry picture: check the fields and start
  void enterUnchecked();  // the hidden shortcut into the main window
  void openMain();
  Game& g_;
  Control *name_ = nullptr, *age_ = nullptr, *clock_ = nullptr;
};

}  // namespace fumac
