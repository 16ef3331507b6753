#include "state/variable_table.h"

namespace fumac {

namespace {

using S = GameState;

constexpr double kMoney = 1e12;  // far beyond any game's fortune or debt
constexpr double kCount = 1e9;   // stocks, counters and flags

VariableRow num(const char* name, Var S::*var, double lowest = -kCount, double highest = kCount) {
  return {name, var, nullptr, true, false, false, lowest, highest};
}
VariableRow text(const char* name, Var S::*var) { return {name, var, nullptr, true, true, true, 0, 0}; }
VariableRow int16(const char* name, Int16Var S::*var) { return {name, nullptr, var}; }
VariableRow unsaved(const char* name, Var S::*var) { return {name, var}; }
VariableRow slotName(const char* name, int slot) {
  VariableRow row{name};
  row.slotNames = &S::nazevpozice;
  row.slot = slot;
  return row;
}

}  // namespace

const std::vector<VariableRow>& variableTable() {
  static const std::vector<VariableRow> rows = {
      num("dohodabigdaddy", &S::dohodabigdaddy),
      num("lekarnicka", &S::lekarnicka),
      num("tipsluknov", &S::tipsluknov),
      num("penize", &S::penize, -kMoney, kMoney),
      num("den", &S::den, 0, kLastDay),
      num("strizlivost", &S::strizlivost),
      num("nalada", &S::nalada),
      num("alkohol", &S::alkohol),
      num("radek9", &S::radek9),
      num("vykoureno", &S::vykoureno),
      num("radek11", &S::radek11),
      num("zivotnost", &S::zivotnost),
      num("marianka", &S::marianka),
      num("jointy", &S::jointy),
      num("toluen", &S::toluen),
      num("kokain", &S::kokain),
      num("heroin", &S::heroin),
      num("cigarety", &S::cigarety),
      text("jmeno", &S::jmeno),
      num("lsd", &S::lsd),
      num("hasis", &S::hasis),
      num("pervitin", &S::pervitin),
      num("extaze", &S::extaze),
      {"vek", &S::vek, nullptr, true, false, true, -kCount, kCount},
      num("rust", &S::rust),
      text("cislodealera", &S::cislodealera),
      text("cislobigdaddyho", &S::cislobigdaddyho),
      num("zahral", &S::zahral),
      num("bigdaddyobchod", &S::bigdaddyobchod),
      num("podnikznamy", &S::podnikznamy),
      num("nadraziznamo", &S::nadraziznamo),
      num("marniceznama", &S::marniceznama),
      num("zakazka", &S::zakazka),
      num("ubalil", &S::ubalil),
      num("zasadil", &S::zasadil),
      num("telefon", &S::telefon),
      int16("sekundy", &S::sekundy),
      int16("jointcena", &S::jointcena),
      int16("extazecena", &S::extazecena),
      int16("pervitincena", &S::pervitincena),
      int16("hasiscena", &S::hasiscena),
      int16("toluencena", &S::toluencena),
      int16("kokaincena", &S::kokaincena),
      int16("heroincena", &S::heroincena),
      int16("lsdcena", &S::lsdcena),
      int16("cestavolna", &S::cestavolna),
      unsaved("casnaakci", &S::casnaakci),
      unsaved("fazeboje", &S::fazeboje),
      unsaved("vybranapozice", &S::vybranapozice),
      slotName("nazevpozice1", 0),
      slotName("nazevpozice2", 1),
      slotName("nazevpozice3", 2),
  };
  return rows;
}

Var* textVariable(GameState& s, const VariableRow& row) {
  if (row.var) return &(s.*row.var);
  if (row.slotNames) return &(s.*row.slotNames)[static_cast<std::size_t>(row.slot)];
  return nullptr;
}

const Var* textVariable(const GameState& s, const VariableRow& row) {
  if (row.var) return &(s.*row.var);
  if (row.slotNames) return &(s.*row.slotNames)[static_cast<std::size_t>(row.slot)];
  return nullptr;
}

}  // namespace fumac
