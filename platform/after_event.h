// Steps the game wants taken once the player's event has run its course: a
// click, a key, a timer's tick and every handler they set off have returned.
// A dialogue offers its answers to the keyboard this way, whichever of its
// steps showed them.
#pragma once

#include <functional>

namespace fumac {

// Runs a player's event (or a timer's tick); the outermost one then takes
// the steps queued meanwhile, each as an event of its own. An event that
// unwinds by an exception (the program ending) drops them.
void runEvent(const std::function<void()>& event);

// Queues a step for the end of the running event; outside any, it runs now.
void afterEvent(std::function<void()> step);

}  // namespace fumac
