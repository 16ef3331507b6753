// A saved game as a file: one line per saved variable, in a fixed order (the
// variable table's): the first 36 since the first saves, and any value added
// since on a line of its own after them.
// Pure: turns the state into lines and checked lines back into the state;
// where the file lies and what the player is told is the slots' business.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text.h"
#include "state/game_state.h"
#include "state/variable_table.h"

namespace fumac {

// A line of the save file: the row of the variable it keeps.
using SavedLine = VariableRow;

// The lines of a save file, from rows of saved variables in file order.
class SaveLayout {
 public:
  // Every row first saved with the first saves comes before those added
  // since, and each of these is on the line it says (std::logic_error if not).
  explicit SaveLayout(const std::vector<VariableRow>& rows);

  const std::vector<SavedLine>& lines() const { return lines_; }
  // The lines every save has had from the first: a shorter file is incomplete.
  std::size_t firstLines() const { return first_; }

  // The lines of a save of this state, in file order.
  std::vector<std::string> write(const GameState& s) const;
  // Empty when the lines hold a whole save, else the reason why not. A save
  // written before a value was added ends before its line, and loads; lines
  // after the last value are ignored.
  Text check(const std::vector<std::string>& lines) const;
  // Puts checked lines into the state: text lines as they stand, numbers
  // rewritten in the state's own number format; a value added after the save
  // was written takes its start value.
  void load(GameState& s, const std::vector<std::string>& lines) const;

 private:
  std::vector<SavedLine> lines_;
  std::size_t first_ = 0;
};

// The game's save file: the saved rows of the variable table.
const SaveLayout& saveLayout();
inline const std::vector<SavedLine>& saveFileLayout() { return saveLayout().lines(); }
inline std::vector<std::string> saveFileLines(const GameState& s) { return saveLayout().write(s); }
inline Text checkSaveFile(const std::vector<std::string>& lines) { return saveLayout().check(lines); }
inline void loadSaveFile(GameState& s, const std::vector<std::string>& lines) { saveLayout().load(s, lines); }

}  // namespace fumac
