// What may happen on the way home from each place.
#pragma once

#include <string>
#include <vector>

#include "context/effect.h"

namespace fumac {

struct RoadEvent {
  std::string message;
  std::string sound;  // started before the message; "" for none
  Effects effects;
};

struct Way {
  std::string item;               // the "Odejít domů" item of the place menu
  std::vector<RoadEvent> events;  // event n = 1..k is events[n-1]
};

// The ways home, one for each place.
const std::vector<Way>& roadEvents();

}  // namespace fumac
