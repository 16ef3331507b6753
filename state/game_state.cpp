#include "state/game_state.h"

#include "platform/number_text.h"
#include "state/save_file.h"

namespace fumac {

void GameState::nextDay() {
  if (den.num() + 1 <= kLastDay)
    den += 1;
  else if (den.num() < kLastDay)
    den = kLastDay;
}

namespace {

struct Named {
  const char* name;
  Var GameState::*var;
};

struct NamedInt {
  const char* name;
  Int16Var GameState::*var;
};

const Named kUnsavedText[] = {
    {"casnaakci", &GameState::casnaakci},       {"fazeboje", &GameState::fazeboje},
    {"vybranapozice", &GameState::vybranapozice}, {"nazevpozice1", &GameState::nazevpozice1},
    {"nazevpozice2", &GameState::nazevpozice2}, {"nazevpozice3", &GameState::nazevpozice3},
};

const NamedInt kInts[] = {
    {"sekundy", &GameState::sekundy},         {"jointcena", &GameState::jointcena},
    {"extazecena", &GameState::extazecena},   {"pervitincena", &GameState::pervitincena},
    {"hasiscena", &GameState::hasiscena},     {"toluencena", &GameState::toluencena},
    {"kokaincena", &GameState::kokaincena},   {"heroincena", &GameState::heroincena},
    {"lsdcena", &GameState::lsdcena},         {"cestavolna", &GameState::cestavolna},
};

}  // namespace

GameState::GameState() {
  for (const auto& n : saveFileLayout()) saved_.push_back(&(this->*n.var));
}

const std::vector<std::string>& GameState::savedNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& n : saveFileLayout()) v.emplace_back(n.name);
    return v;
  }();
  return names;
}

bool GameState::getText(const std::string& name, std::string& out) const {
  for (const auto& n : saveFileLayout())
    if (name == n.name) return out = (this->*n.var).text(), true;
  for (const auto& n : kUnsavedText)
    if (name == n.name) return out = (this->*n.var).text(), true;
  for (const auto& n : kInts)
    if (name == n.name) return out = (this->*n.var).text(), true;
  return false;
}

bool GameState::setText(const std::string& name, const std::string& text) {
  for (const auto& n : saveFileLayout())
    if (name == n.name) return (this->*n.var).setText(text), true;
  for (const auto& n : kUnsavedText)
    if (name == n.name) return (this->*n.var).setText(text), true;
  for (const auto& n : kInts)
    if (name == n.name) return (this->*n.var) = parseNumber(text).value_or(0.0), true;
  return false;
}

std::vector<std::string> GameState::allNames() const {
  std::vector<std::string> v;
  for (const auto& n : saveFileLayout()) v.emplace_back(n.name);
  for (const auto& n : kInts) v.emplace_back(n.name);
  for (const auto& n : kUnsavedText) v.emplace_back(n.name);
  return v;
}

}  // namespace fumac
