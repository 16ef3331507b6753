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

class BigDaddy : public Trader {
 public:
  // thrownOut: carries the player home when he steps in at the execution.
  BigDaddy(Context& g, std::function<void()> thrownOut);
  ~BigDaddy();

  void firstOffer();  // the panel after the execution was waited out

 private:
  void greet() override;
  void accept();   // after "Beru" / "Ne": the next order
  void deliver();  // "Ano mám. Tady to je."

  std::unique_ptr<Dialogue> dialogue_;
  std::unique_ptr<ExecutionScene> scene_;
  Control *choice1_, *choice2_, *choice3_;
  Control *order1_, *order2_, *firstMeeting_, *train_;
};

}  // namespace fumac
