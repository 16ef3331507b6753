// What may happen on the way home from each place.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace fumac {

enum class Op {
  Add,      // var += amount
  Halve,    // var = floor(var / 2)
  Zero,     // var = 0
  Set,      // var = amount
  Seconds,  // seconds of the day += amount
};

struct Effect {
  Op op;
  Var GameState::*var;
  double amount;
};

struct RoadEvent {
  std::string message;
  std::string sound;  // started before the message; "" for none
  std::vector<Effect> effects;
};

struct Way {
  std::string item;               // the "Odejít domů" item of the place menu
  std::vector<RoadEvent> events;  // event n = 1..k is events[n-1]
};

// The ways home, one for each place.
const std::vector<Way>& roadEvents();

}  // namespace fumac
