#include "state/variable_table.h"

namespace fumac {

namespace {

using S = GameState;

// A member of the state, by its one name: the name the save file's layout,
// the scenario files and the dump use is the member's own.
#define FUMAC_VAR(member) #member, &S::member

constexpr double kMoney = 1e12;  // far beyond any game's fortune or debt
constexpr double kCount = 1e9;   // stocks, counters and flags

VariableRow num(const char* name, Var S::*var, double lowest = -kCount, double highest = kCount) {
  return {name, var, nullptr, true, false, false, lowest, highest};
}
VariableRow text(const char* name, Var S::*var) { return {name, var, nullptr, true, true, true, 0, 0}; }
VariableRow int16(const char* name, Int16Var S::*var) { return {name, nullptr, var}; }
VariableRow unsaved(const char* name, Var S::*var) { return {name, var}; }
// A saved value added after the first saves went out: the line it first
// appears on and its value in the older saves, which end before that line.
[[maybe_unused]] VariableRow since(int line, double startValue, VariableRow row) {
  row.addedAt = line;
  row.startValue = startValue;
  return row;
}
VariableRow slotName(const char* name, int slot) {
  VariableRow row{name};
  row.slotNames = &S::nazevpozice;
  row.slot = slot;
  return row;
}

}  // namespace

const std::vector<VariableRow>& variableTable() {
  static const std::vector<VariableRow> rows = {
      num(FUMAC_VAR(dohodabigdaddy)),
      num(FUMAC_VAR(lekarnicka)),
      num(FUMAC_VAR(tipsluknov)),
      num(FUMAC_VAR(penize), -kMoney, kMoney),
      num(FUMAC_VAR(den), 0, kLastDay),
      num(FUMAC_VAR(strizlivost)),
      num(FUMAC_VAR(nalada)),
      num(FUMAC_VAR(alkohol)),
      num(FUMAC_VAR(radek9)),
      num(FUMAC_VAR(vykoureno)),
      num(FUMAC_VAR(radek11)),
      num(FUMAC_VAR(zivotnost)),
      num(FUMAC_VAR(marianka)),
      num(FUMAC_VAR(jointy)),
      num(FUMAC_VAR(toluen)),
      num(FUMAC_VAR(kokain)),
      num(FUMAC_VAR(heroin)),
      num(FUMAC_VAR(cigarety)),
      text(FUMAC_VAR(jmeno)),
      num(FUMAC_VAR(lsd)),
      num(FUMAC_VAR(hasis)),
      num(FUMAC_VAR(pervitin)),
      num(FUMAC_VAR(extaze)),
      {FUMAC_VAR(vek), nullptr, true, false, true, -kCount, kCount},
      num(FUMAC_VAR(rust)),
      text(FUMAC_VAR(cislodealera)),
      text(FUMAC_VAR(cislobigdaddyho)),
      num(FUMAC_VAR(zahral)),
      num(FUMAC_VAR(bigdaddyobchod)),
      num(FUMAC_VAR(podnikznamy)),
      num(FUMAC_VAR(nadraziznamo)),
      num(FUMAC_VAR(marniceznama)),
      num(FUMAC_VAR(zakazka)),
      num(FUMAC_VAR(ubalil)),
      num(FUMAC_VAR(zasadil)),
      num(FUMAC_VAR(telefon)),
      int16(FUMAC_VAR(sekundy)),
      int16(FUMAC_VAR(jointcena)),
      int16(FUMAC_VAR(extazecena)),
      int16(FUMAC_VAR(pervitincena)),
      int16(FUMAC_VAR(hasiscena)),
      int16(FUMAC_VAR(toluencena)),
      int16(FUMAC_VAR(kokaincena)),
      int16(FUMAC_VAR(heroincena)),
      int16(FUMAC_VAR(lsdcena)),
      int16(FUMAC_VAR(cestavolna)),
      unsaved(FUMAC_VAR(casnaakci)),
      unsaved(FUMAC_VAR(fazeboje)),
      unsaved(FUMAC_VAR(vybranapozice)),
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
