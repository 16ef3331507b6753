// The first window: the player types a name and an age and enters the game.
#pragma once

#include <functional>

namespace fumac {

class Context;
class Control;

class IntroWindow {
 public:
  // startGame: the start-up of a new game; secondTown: the hidden shortcut
  // into the second town.
  IntroWindow(Context& g, std::function<void()> startGame, std::function<void()> secondTown);
  void open();

 private:
  void enter();           // the entry picture: check the fields and start
  void enterUnchecked();  // the hidden shortcut into the main window
  void openMain();
  Context& g_;
  std::function<void()> startGame_, secondTown_;
  Control *name_ = nullptr, *age_ = nullptr, *clock_ = nullptr;
};

}  // namespace fumac
