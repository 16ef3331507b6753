#include "state/game_state.h"

#include "platform/number_text.h"

namespace fumac {

namespace {

struct Named {
  const char* name;
  Var GameState::*var;
};

struct NamedInt {
  const char* name;
  Int16Var GameState::*var;
};

const Named kSaved[] = {
    {"dohodabigdaddy", &GameState::dohodabigdaddy}, {"lekarnicka", &GameState::lekarnicka},
    {"tipsluknov", &GameState::tipsluknov},         {"penize", &GameState::penize},
    {"den", &GameState::den},                       {"strizlivost", &GameState::strizlivost},
    {"nalada", &GameState::nalada},                 {"alkohol", &GameState::alkohol},
    {"radek9", &GameState::radek9},                 {"vykoureno", &GameState::vykoureno},
    {"radek11", &GameState::radek11},               {"zivotnost", &GameState::zivotnost},
    {"marianka", &GameState::marianka},             {"jointy", &GameState::jointy},
    {"toluen", &GameState::toluen},                 {"kokain", &GameState::kokain},
    {"heroin", &GameState::heroin},                 {"cigarety", &GameState::cigarety},
    {"jmeno", &GameState::jmeno},                   {"lsd", &GameState::lsd},
    {"hasis", &GameState::hasis},                   {"pervitin", &GameState::pervitin},
    {"extaze", &GameState::extaze},                 {"vek", &GameState::vek},
    {"rust", &GameState::rust},                     {"cislodealera", &GameState::cislodealera},
    {"cislobigdaddyho", &GameState::cislobigdaddyho}, {"zahral", &GameState::zahral},
    {"bigdaddyobchod", &GameState::bigdaddyobchod}, {"podnikznamy", &GameState::podnikznamy},
    {"nadraziznamo", &GameState::nadraziznamo},     {"marniceznama", &GameState::marniceznama},
    {"zakazka", &GameState::zakazka},               {"ubalil", &GameState::ubalil},
    {"zasadil", &GameState::zasadil},               {"telefon", &GameState::telefon},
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
  for (const auto& n : kSaved) saved_.push_back(&(this->*n.var));
}

const std::vector<std::string>& GameState::savedNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& n : kSaved) v.emplace_back(n.name);
    return v;
  }();
  return names;
}

bool GameState::getText(const std::string& name, std::string& out) const {
  for (const auto& n : kSaved)
    if (name == n.name) return out = (this->*n.var).text(), true;
  for (const auto& n : kUnsavedText)
    if (name == n.name) return out = (this->*n.var).text(), true;
  for (const auto& n : kInts)
    if (name == n.name) return out = (this->*n.var).text(), true;
  return false;
}

bool GameState::setText(const std::string& name, const std::string& text) {
  for (const auto& n : kSaved)
    if (name == n.name) return (this->*n.var).setText(text), true;
  for (const auto& n : kUnsavedText)
    if (name == n.name) return (this->*n.var).setText(text), true;
  for (const auto& n : kInts)
    if (name == n.name) return (this->*n.var) = parseNumber(text).value_or(0.0), true;
  return false;
}

std::vector<std::string> GameState::allNames() const {
  std::vector<std::string> v;
  for (const auto& n : kSaved) v.emplace_back(n.name);
  for (const auto& n : kInts) v.emplace_back(n.name);
  for (const auto& n : kUnsavedText) v.emplace_back(n.name);
  return v;
}

}  // namespace fumac
