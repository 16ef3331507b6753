/*
 * Keeps the day counter within kLastDay, gathers pointers to the saved variables for the save
 * file, and looks variables up by name through the variable table.
 */
#include "state/game_state.h"

#include "platform/number_text.h"
#include "state/variable_table.h"

namespace fumac {

void GameState::nextDay() {
  // Example: at day 9999999.5 one more day would pass kLastDay, so den is set to kLastDay; once at
  // kLastDay, it stays there.
  if (den.num() + 1 <= kLastDay)
    den += 1;
  else if (den.num() < kLastDay)
    den = kLastDay;
}

GameState::GameState() {
  // The pointers into this object stay valid because copying and assignment are deleted.
  for (const auto& row : variableTable())
    if (row.saved) saved_.push_back(&(this->*row.var));
}

bool GameState::getText(const std::string& name, std::string& out) const {
  for (const auto& row : variableTable()) {
    if (name != row.name) continue;
    const Var* v = textVariable(*this, row);
    out = v ? v->text() : (this->*row.int16).text();
    return true;
  }
  return false;
}

bool GameState::setText(const std::string& name, const std::string& text) {
  for (const auto& row : variableTable()) {
    if (name != row.name) continue;
    if (Var* v = textVariable(*this, row)) v->setText(text);
    else this->*row.int16 = parseNumber(text).value_or(0.0);
    return true;
  }
  return false;
}

std::vector<std::string> GameState::allNames() const {
  std::vector<std::string> v;
  for (const auto& row : variableTable()) v.emplace_back(row.name);
  return v;
}

}  // namespace fumac
