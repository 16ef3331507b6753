// A saved game as a file: 36 lines, one per saved variable, in a fixed order.
// Pure: turns the state into lines and checked lines back into the state;
// where the file lies and what the player is told is the slots' business.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/text.h"
#include "state/game_state.h"
#include "state/variable_table.h"

namespace fumac {

// A line of the save file: the row of the variable it keeps.
using SavedLine = VariableRow;

constexpr std::size_t kSavedLineCount = 36;
const std::array<SavedLine, kSavedLineCount>& saveFileLayout();

// The lines of a save of this state, in file order.
std::vector<std::string> saveFileLines(const GameState& s);

// "" when the lines hold a whole save (36 lines or more; more are ignored),
// else the Czech reason why not.
Text checkSaveFile(const std::vector<std::string>& lines);

// Puts checked lines into the state: text lines as they stand, numbers
// rewritten in the state's own number format.
void loadSaveFile(GameState& s, const std::vector<std::string>& lines);

}  // namespace fumac
