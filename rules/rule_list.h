// A rule tick: an ordered list of rules that runs, one after another, on
// every tick of its window's timer. Each rule tests its own condition when it
// runs, with the values left by the rules before it.
#pragma once

#include <functional>
#include <vector>

namespace fumac {

class Control;

class RuleList {
 public:
  using Step = std::function<void()>;
  // Hooks the list to the timer; the timer's interval starts it.
  RuleList(Control& timer, std::vector<Step> steps);
  RuleList(const RuleList&) = delete;
  RuleList& operator=(const RuleList&) = delete;

  void tick() const {
    for (const Step& step : steps_) step();
  }

 private:
  std::vector<Step> steps_;
};

}  // namespace fumac
