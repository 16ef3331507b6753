// The fight at the house of horror as data: for every phase, the blows the
// body labels then offer, what the pointer over each shows, and what a click
// does. A label with no row in a phase is hidden in it.
#pragma once

#include <vector>

#include "platform/text.h"

namespace fumac {

enum class Outcome {
  Death,  // the guard kills the player
  Next,   // the fight moves on to the next phase
  Win,    // the guard is down; the way in is free
};

struct Blow {
  int phase;           // 0, 1, 11, 2 or 22
  const char* label;   // the body label
  Msg hover;           // what the pointer over it shows
  Outcome outcome;
  Msg message;
  int next = 0;        // Next: the new phase
  int seconds = 0;     // Next: the countdown for it
  bool knifeGone = false;  // Next: the guard's empty hand shows from now on
};

// The seven body labels: name, caption, place in the guard's picture.
struct BodyLabel {
  const char* name;
  Msg caption;
  int x, y;
};

extern const BodyLabel kBodyLabels[7];
extern const std::vector<Blow> kBlows;

constexpr int kFirstPhase = 0;
constexpr int kFirstSeconds = 30;

// The row for a click on the label in the phase; null when it has none.
const Blow* blowFor(int phase, const char* label);

}  // namespace fumac
