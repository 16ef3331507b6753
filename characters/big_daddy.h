// Big Daddy at his place: the basement scene at the first meeting of a run,
// then his two orders (100 hashish, then 100 000 Kč), banishment for a
// refusal, and his trading table once both orders are done.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "characters/dialogue.h"
#include "characters/trader.h"

namespace fumac {

class Context;
class ExecutionScene;

class BigDaddy {
 public:
  // thrownOut: carries the player home when he steps in at the execution.
  BigDaddy(Context& g, std::function<void()> thrownOut);
  ~BigDaddy();

  void open();        // "Sehnat Big daddyho"
  void close();       // his "X"
  void firstOffer();  // the panel after the execution was waited out

 private:
  void accept();   // "Beru" / "Ne"
  void refuse();   // "Neberu"
  void deliver();  // "Ano mám. Tady to je."

  Context& g_;
  Trader trader_;
  std::unique_ptr<Dialogue> dialogue_;
  std::unique_ptr<ExecutionScene> scene_;
  Control *choice1_, *choice2_, *choice3_;
  Control *order1_, *order2_, *firstMeeting_, *train_, *findHim_;
  std::vector<Control*> menus_;  // disabled while the panel is open
};

}  // namespace fumac
