/*
 * Keeps a nesting depth and a queue: runEvent runs the event, and once back at depth zero drains
 * the queue batch by batch, so steps queued by steps still run; an exception unwinding the
 * outermost event empties the queue.
 */
#include "platform/after_event.h"

#include <utility>
#include <vector>

namespace fumac {

namespace {

int depth = 0;
std::vector<std::function<void()>> pending;

void runNested(const std::function<void()>& event) {
  ++depth;
  try {
    event();
  } catch (...) {
    if (--depth == 0) pending.clear();
    throw;
  }
  --depth;
}

}  // namespace

void runEvent(const std::function<void()>& event) {
  runNested(event);
  while (depth == 0 && !pending.empty()) {
    std::vector<std::function<void()>> now = std::move(pending);
    pending.clear();
    for (const auto& step : now) runNested(step);
  }
}

void afterEvent(std::function<void()> step) {
  if (depth == 0) {
    step();
    return;
  }
  pending.push_back(std::move(step));
}

}  // namespace fumac
