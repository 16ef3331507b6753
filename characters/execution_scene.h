// Big Daddy's basement: the first time the player looks for him in a run of
// the game, he walks in on an execution and has to wait or step in.
#pragma once

#include <functional>

namespace fumac {

class Context;
class Control;
class BigDaddy;

class ExecutionScene {
 public:
  // thrownOut: carries the player home from Big Daddy's place.
  ExecutionScene(Context& g, BigDaddy& bigDaddy, std::function<void()> thrownOut);
  // Shown instead of Big Daddy's panel, after the box that leads into it.
  void show();

 private:
  void wait();         // "Vyčkávej"
  void intervene();    // "Zasáhni"
  void afterWaiting();     // "Pokračuj..." once the shot has fallen
  void afterIntervening(); // "Pokračuj..." once Big Daddy has had enough

  Context& g_;
  BigDaddy& bigDaddy_;
  std::function<void()> thrownOut_;
  Control* panel_;
  Control *before_, *after_;
  Control *daddy1_, *waiter1_, *daddy2_, *waiter2_;
  Control *waitButton_, *interveneButton_, *onAfterIntervening_, *onAfterWaiting_;
  Control *firstMeeting_, *goMenu_;
};

}  // namespace fumac
