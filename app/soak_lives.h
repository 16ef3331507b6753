// What the random play starts from and steers towards, beside fresh games:
// games a player has after long play, kept as saves a player could have,
// each with the way into the part of the game it is rich enough for; and
// the places the soak counts, so that a run that never reached one fails.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "state/game_state.h"

namespace fumac {

class Control;
class Game;

struct PreparedLife {
  const char* name;
  // The saved variables that differ from a fresh game's start.
  std::vector<std::pair<const char*, const char*>> values;
  // The player's way into the part, as scenario lines: played once the
  // save is loaded, each step when its control can be reached (message
  // boxes are closed meanwhile). "$dealer" and "$bigdaddy" stand for the
  // numbers the game holds, typed as the player types them.
  std::vector<const char*> way;
};
const std::vector<PreparedLife>& preparedLives();

// The 36 lines of the save file of a prepared life.
std::vector<std::string> preparedSave(const PreparedLife& life);

// A place the soak must reach: seen as a message the game shows, as a
// panel opening, or as a click on a control (by its name's beginning,
// inside a panel) that changes one of a few variables.
struct SoakPlace {
  const char* label;
  const char* box = nullptr;    // the message that says the place was reached
  const char* shown = nullptr;  // "Window.control" that opens there
  const char* panel = nullptr;  // "Window.control" the click is inside
  const char* clicked = "";     // the beginning of the clicked control's name
  std::vector<Var GameState::*> changes = {};
};
const std::vector<SoakPlace>& soakPlaces();

}  // namespace fumac
