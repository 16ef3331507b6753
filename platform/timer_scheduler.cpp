#include "platform/timer_scheduler.h"

#include <algorithm>

namespace fumac {

void TimerScheduler::intervalChanged(Control& timer, std::int64_t at) {
  if (timer.interval() == 0) {
    due_.erase(&timer);
    return;
  }
  due_[&timer] = Due{std::max(at, now_) + timer.interval(), nextOrder_++};
}

void TimerScheduler::runUntil(std::int64_t until, const std::function<bool()>& stop) {
  struct Depth {
    int& d;
    explicit Depth(int& v) : d(v) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  for (;;) {
    if (stop && stop()) return;
    Control* next = nullptr;
    Due best{};
    for (const auto& [t, d] : due_) {
      if (d.at > until) continue;
      if (!next || d.at < best.at || (d.at == best.at && d.order < best.order)) {
        next = t;
        best = d;
      }
    }
    if (!next) break;
    if (best.at > now_) now_ = best.at;
    // The next tick is due one interval on; a tick that falls due while the
    // handler still waits for its own box is dropped.
    due_[next] = Due{now_ + next->interval(), nextOrder_++};
    struct Firing {
      Control*& slot;
      Control* was;
      Firing(Control*& s, Control* now) : slot(s), was(s) { slot = now; }
      ~Firing() { slot = was; }
    } firing(firing_, next);
    next->fire();
    if (now_ > until) return;  // a nested run went past the end of this one
  }
  if (now_ < until) now_ = until;
}

void TimerScheduler::dropTicksBefore(std::int64_t t) {
  if (t <= now_) return;
  // In the order they were due, so that ties at `t` keep it.
  std::vector<std::pair<Due, Control*>> late;
  for (const auto& [c, d] : due_)
    if (d.at < t) late.push_back({d, c});
  std::sort(late.begin(), late.end(), [](const auto& a, const auto& b) {
    return a.first.at != b.first.at ? a.first.at < b.first.at : a.first.order < b.first.order;
  });
  for (const auto& [d, c] : late) due_[c] = Due{t, nextOrder_++};
  now_ = t;
}

std::optional<std::int64_t> TimerScheduler::nextDue() const {
  std::optional<std::int64_t> out;
  for (const auto& [t, d] : due_)
    if (!out || d.at < *out) out = d.at;
  return out;
}

std::vector<std::pair<Control*, std::int64_t>> TimerScheduler::dueTimes() const {
  std::vector<std::pair<Control*, std::int64_t>> out;
  for (const auto& [t, d] : due_) out.push_back({t, d.at});
  return out;
}

void TimerScheduler::clear() { due_.clear(); }

}  // namespace fumac
