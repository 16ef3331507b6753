// What the scenario runner's files share: a failed step, and the command
// table's rows (scenario_commands.cpp) that the runner executes.
#pragma once

#include <string>

#include "app/scenario_runner.h"

namespace fumac {

// A step that failed: the line and why.
struct Failure {
  int line;
  std::string reason;
};

// When in a run a command may come.
enum class When {
  BeforeStart,  // settings the program reads as it starts
  Any,          // before, during or after the program's life
  Running,      // the program has started and not ended
  Started,      // the program has started, and may have ended since
};

// Every command: its name, the number of words it takes after its name (most
// -1: any number from the least), when it may come, and what it does. The
// words are counted and the time checked before the handler runs, so a
// handler may take its words as given. A text of several words must be
// quoted: unquoted, its words would count as arguments and the line is refused.
struct ScenarioRunner::Command {
  const char* name;
  int least, most;
  When when;
  void (*run)(ScenarioRunner& r, const Line& l);
  // A step by the pointer, or typing into a field by name, closes the menus
  // the keys dropped down, as a click elsewhere does.
  bool pointer = false;
};

}  // namespace fumac
