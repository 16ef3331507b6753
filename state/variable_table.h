// Every state variable as one row: its name (the key the save file's layout,
// the scenario files and the dump use), where it lives, and whether and how
// it is saved. The save file, the access by name and the dump all read it.
#pragma once

#include <array>
#include <vector>

#include "state/game_state.h"

namespace fumac {

struct VariableRow {
  const char* name;
  Var GameState::*var = nullptr;         // kept as text
  Int16Var GameState::*int16 = nullptr;  // or a 16-bit number
  bool saved = false;       // a line of the save file; the saved rows come first, in file order
  bool text = false;        // saved as text (the name, the phone numbers); other lines are numbers
  bool mayBeEmpty = false;  // a number line that may be left empty (the age the intro's shortcut skips)
  double lowest = 0, highest = 0;  // a saved number outside these is no game's: the file has been tampered with
  // A saved value added after the first saves went out: the line it appears
  // on (37 and on; 0: one of the first 36) and its value in a save written
  // before it, which ends before its line.
  int addedAt = 0;
  double startValue = 0;
  // Or a slot's name: the slot names' array and the slot, counted from 0.
  std::array<Var, GameState::kSlots> GameState::*slotNames = nullptr;
  int slot = 0;
};

// The text variable a row names in s; null for a 16-bit number.
Var* textVariable(GameState& s, const VariableRow& row);
const Var* textVariable(const GameState& s, const VariableRow& row);

// The saved variables in file order, then the 16-bit numbers, then the unsaved text.
const std::vector<VariableRow>& variableTable();

}  // namespace fumac
