// What every part of the game works on: the shared state, the platform, the
// three windows, and the message box, sound and random draw they all use.
// The parts read it; only the assembly (shell/game.h) knows the parts.
#pragma once

#include <string>
#include <vector>

#include "context/town_window.h"
#include "platform/control.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace fumac {

class Context {
 public:
  explicit Context(Platform& platform);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Platform& pf;
  GameState s;
  Window intro;       // "Uvod": the player types a name and an age
  TownWindow home;    // "Form2": the home town
  TownWindow second;  // "hra2": the second town

  std::vector<Window*> windows() { return {&intro, &home, &second}; }
  Window* window(const std::string& name);

  void box(const Text& text) { pf.messageBox(text); }
  void sound(const std::string& file) { pf.playSound(file); }
  double rnd() { return pf.random().next(); }

  // Year turns already announced; shared by the rule ticks of both towns.
  int yearsCounted = 0;
  // Brings the year count in line with the day counter (start, load).
  void resetYearCount();
  // The year turns the day counter has passed: one for each 365 days after the first.
  static int yearsPassed(double day);
};

}  // namespace fumac
