// The order in which the game's timers tick, the same in both backends: each
// timer's next tick is due one interval after its last one (or after it was
// set), and due ticks fire in the order they fell due; ties go to the tick
// scheduled first. The headless backend drives it with its virtual clock,
// the Qt backend with a coarse heartbeat from the real one; either way the
// game sees the same sequence of ticks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/control.h"

namespace fumac {

class TimerScheduler {
 public:
  // The time of the tick firing now, or of the end of the last run (ms).
  std::int64_t now() const { return now_; }
  bool running() const { return depth_ > 0; }

  // The timer's interval was set at `at` (no earlier than now()): 0 stops
  // it, otherwise its next tick is due one interval later.
  void intervalChanged(Control& timer, std::int64_t at);
  void intervalChanged(Control& timer) { intervalChanged(timer, now_); }

  // Fires, in due order, every tick due up to `until`, and then moves now()
  // to `until`. A handler may open a message box, and the backend runs
  // ticks meanwhile through a nested call; a timer whose handler is still
  // waiting drops its ticks (Control::fire). Before each tick `stop` is
  // asked whether this run must give way (the message box it runs inside
  // has been closed): then it returns at once, leaving later ticks to the
  // next run.
  void runUntil(std::int64_t until, const std::function<bool()>& stop = {});

  // Ticks that fell due before `t` and are still waiting (the machine was
  // suspended, a handler took long) are dropped: each such timer ticks once,
  // at `t`, and goes on from there.
  void dropTicksBefore(std::int64_t t);

  std::optional<std::int64_t> nextDue() const;
  // When each running timer's next tick is due.
  std::vector<std::pair<Control*, std::int64_t>> dueTimes() const;
  // The timer whose tick is running now (the innermost), or nullptr.
  Control* firing() const { return firing_; }
  void clear();

 private:
  struct Due {
    std::int64_t at;
    std::uint64_t order;
  };
  std::map<Control*, Due> due_;
  std::int64_t now_ = 0;
  std::uint64_t nextOrder_ = 0;
  int depth_ = 0;
  Control* firing_ = nullptr;
};

}  // namespace fumac
