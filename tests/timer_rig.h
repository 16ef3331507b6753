// The timer set every backend must tick in one and the same order: the
// headless one by its virtual clock, the Qt and web ones by their heartbeats.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fumac::timer_rig {

// A mixed set of timers: 1 ms, 10 ms and 1000 ms; one (7 ms) stopped by the
// 10 ms one at its third tick; one (4 ms) that opens a message box at its
// first tick and waits in it until the 1000 ms one closes it. Every tick is
// logged with its time, counted from the moment they all started.
struct Rig {
  Rig(Platform& pf, std::function<std::int64_t()> now, std::function<void()> closeBox)
      : w("Hodiny", pf.observerSlot()), now(std::move(now)) {
    Control& starter = w.timer("starter");
    Control& t1 = w.timer("t1");
    Control& t10 = w.timer("t10");
    Control& t1000 = w.timer("t1000");
    Control& victim = w.timer("victim");
    Control& asker = w.timer("asker");
    auto log = [this](const char* name) { ticks.push_back(name + ("@" + std::to_string(this->now() - start))); };
    // All start in one tick, so they share its time on either clock.
    starter.onTick = [&, this] {
      start = this->now();
      starter.setInterval(0);
      t1.setInterval(1);
      t10.setInterval(10);
      t1000.setInterval(1000);
      victim.setInterval(7);
      asker.setInterval(4);
    };
    t1.onTick = [=] { log("t1"); };
    t10.onTick = [=, this, &victim] {
      log("t10");
      if (++tens == 3) victim.setInterval(0);
    };
    t1000.onTick = [=, &pf] {
      log("t1000");
      closeBox();
      (void)pf;
    };
    victim.onTick = [=] { log("victim"); };
    asker.onTick = [=, this, &pf] {
      log("asker");
      if (!asked) {
        asked = true;
        pf.messageBox(Text::verbatim("Počkej"));
        log("asker-box-closed");
      }
    };
    starter.setInterval(1);
  }
  // The ticks up to `ms` after the start.
  std::vector<std::string> upTo(std::int64_t ms) const {
    std::vector<std::string> out;
    for (const std::string& t : ticks)
      if (std::stoll(t.substr(t.find('@') + 1)) <= ms) out.push_back(t);
    return out;
  }
  void stop() {
    for (Control* c : w.all()) c->setInterval(0);
  }

  Window w;
  std::function<std::int64_t()> now;
  std::int64_t start = -1;
  int tens = 0;
  bool asked = false;
  std::vector<std::string> ticks;
};

// The ticks of the first kSpan ms are compared.
constexpr std::int64_t kSpan = 1100;

}  // namespace fumac::timer_rig
