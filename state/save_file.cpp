#include "state/save_file.h"

#include "platform/number_text.h"

namespace fumac {

namespace {

constexpr double kMoney = 1e12;  // far beyond any game's fortune or debt
constexpr double kCount = 1e9;   // stocks, counters and flags

constexpr SavedLine num(const char* name, Var GameState::*var, double lowest = -kCount,
                        double highest = kCount) {
  return {name, var, false, false, lowest, highest};
}
constexpr SavedLine text(const char* name, Var GameState::*var) { return {name, var, true, true, 0, 0}; }

const std::array<SavedLine, kSavedLineCount> kLayout = {{
    num("dohodabigdaddy", &GameState::dohodabigdaddy),
    num("lekarnicka", &GameState::lekarnicka),
    num("tipsluknov", &GameState::tipsluknov),
    num("penize", &GameState::penize, -kMoney, kMoney),
    num("den", &GameState::den, 0, kLastDay),
    num("strizlivost", &GameState::strizlivost),
    num("nalada", &GameState::nalada),
    num("alkohol", &GameState::alkohol),
    num("radek9", &GameState::radek9),
    num("vykoureno", &GameState::vykoureno),
    num("radek11", &GameState::radek11),
    num("zivotnost", &GameState::zivotnost),
    num("marianka", &GameState::marianka),
    num("jointy", &GameState::jointy),
    num("toluen", &GameState::toluen),
    num("kokain", &GameState::kokain),
    num("heroin", &GameState::heroin),
    num("cigarety", &GameState::cigarety),
    text("jmeno", &GameState::jmeno),
    num("lsd", &GameState::lsd),
    num("hasis", &GameState::hasis),
    num("pervitin", &GameState::pervitin),
    num("extaze", &GameState::extaze),
    {"vek", &GameState::vek, false, true, -kCount, kCount},
    num("rust", &GameState::rust),
    text("cislodealera", &GameState::cislodealera),
    text("cislobigdaddyho", &GameState::cislobigdaddyho),
    num("zahral", &GameState::zahral),
    num("bigdaddyobchod", &GameState::bigdaddyobchod),
    num("podnikznamy", &GameState::podnikznamy),
    num("nadraziznamo", &GameState::nadraziznamo),
    num("marniceznama", &GameState::marniceznama),
    num("zakazka", &GameState::zakazka),
    num("ubalil", &GameState::ubalil),
    num("zasadil", &GameState::zasadil),
    num("telefon", &GameState::telefon),
}};

}  // namespace

const std::array<SavedLine, kSavedLineCount>& saveFileLayout() { return kLayout; }

std::vector<std::string> saveFileLines(const GameState& s) {
  std::vector<std::string> lines;
  lines.reserve(kSavedLineCount);
  for (const SavedLine& l : kLayout) lines.push_back((s.*l.var).text());
  return lines;
}

std::string checkSaveFile(const std::vector<std::string>& lines) {
  if (lines.size() < kSavedLineCount) return "soubor s uloženou hrou je neúplný";
  for (std::size_t i = 0; i < kSavedLineCount; ++i) {
    const SavedLine& l = kLayout[i];
    if (l.text || (l.mayBeEmpty && lines[i].empty())) continue;
    std::optional<double> v = parseNumber(lines[i]);
    if (!v || *v < l.lowest || *v > l.highest)
      return "soubor s uloženou hrou je poškozený (řádek " + std::to_string(i + 1) + ")";
  }
  return {};
}

void loadSaveFile(GameState& s, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < kSavedLineCount; ++i) {
    const SavedLine& l = kLayout[i];
    Var& v = s.*l.var;
    if (l.text || lines[i].empty())
      v.setText(lines[i]);
    else
      v = parseNumber(lines[i]).value_or(0.0);
  }
}

}  // namespace fumac
