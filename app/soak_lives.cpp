/*
 * Holds the prepared lives that random play starts from, turns one into the lines of a save file,
 * and lists the places the soak must reach. Each prepared life is a set of saved variables that
 * differ from a fresh start, plus scenario lines that lead into one part of the game. preparedSave
 * builds a fresh game's start, applies the life's values by their save-file names, and returns the
 * file's lines. Both tables are function-local statics: they are built on the first call and
 * returned by reference, so a caller may keep the reference.
 */
#include "app/soak_lives.h"

#include "state/save_file.h"

namespace fumac {

// Each value pair is a save-file name and its text. It is applied in preparedSave only where the
// name matches a line of saveFileLayout(). A name that matches no line changes nothing.
const std::vector<PreparedLife>& preparedLives() {
  // The ways in start at home, where a loaded game stands.
  static const std::vector<PreparedLife> lives = {
      {"rich enough for the phone",
       {{"penize", "8000"}},
       {"click Form2.pennymarket", "click Form2.kupmobil"}},
      {"the phone, calling the dealer",
       {{"penize", "2000"}, {"telefon", "1"}, {"den", "12"}},
       {"click Form2.použijtelefon", "dial $dealer", "click Form2.zavolej"}},
      {"the phone, calling Big Daddy",
       {{"penize", "2000"}, {"telefon", "1"}, {"podnikznamy", "1"}, {"den", "20"}},
       {"click Form2.použijtelefon", "dial $bigdaddy", "click Form2.zavolej"}},
      {"the boys at the morgue",
       {{"penize", "5000"}, {"marniceznama", "1"}, {"toluen", "3"}, {"den", "8"}},
       {"click Form2.márnice", "click Form2.promluvitsklukama", "click Form2.kuptoulen1"}},
      {"Big Daddy's first order",
       {{"penize", "5000"}, {"podnikznamy", "1"}, {"nalada", "90"}, {"hasis", "20"}},
       {"click Form2.bigdaddyhopodnik", "click Form2.sehnatbigdaddyho", "click Form2.možnostdaddy1",
        "click Form2.možnostdaddy4", "click Form2.možnostdaddyobchod1"}},
      {"Big Daddy's basement, stepping in",
       {{"penize", "5000"}, {"podnikznamy", "1"}, {"den", "9"}},
       {"click Form2.bigdaddyhopodnik", "click Form2.sehnatbigdaddyho", "click Form2.možnostdaddy2",
        "click Form2.možnostdaddy3"}},
      {"Big Daddy's hashish order, the hashish at hand",
       {{"penize", "5000"}, {"podnikznamy", "1"}, {"zakazka", "1"}, {"hasis", "120"}, {"den", "30"}},
       {"click Form2.bigdaddyhopodnik", "click Form2.sehnatbigdaddyho", "click Form2.možnostdaddy1",
        "click Form2.možnostdaddy4", "click Form2.možnostdaddyobchod3"}},
      {"Big Daddy's money order, the money at hand",
       {{"penize", "150000"}, {"podnikznamy", "1"}, {"zakazka", "2"}, {"marniceznama", "1"}, {"den", "40"}},
       {"click Form2.bigdaddyhopodnik", "click Form2.sehnatbigdaddyho", "click Form2.možnostdaddy1",
        "click Form2.možnostdaddy4", "click Form2.možnostdaddyobchod3"}},
      {"seeds and cigarettes at home, the year's end near",
       {{"penize", "3000"}, {"marianka", "30"}, {"cigarety", "5"}, {"den", "363"}, {"vek", "16"}},
       // Five nights, the plant's colour ripening with each.
       {"click Form2.pohleddozrcadla", "wait 10", "click Form2.zasaď", "click Form2.dejsicigáro", "click Form2.jítspát", "wait 20", "click Form2.jítspát",
        "wait 20", "click Form2.jítspát", "wait 20", "click Form2.jítspát", "wait 20", "click Form2.jítspát",
        "wait 20", "click Form2.skliditúrodu"}},
      {"in the second town, rich enough for the bribe",
       {{"penize", "30000"}, {"nadraziznamo", "1"}, {"den", "70"}},
       {"click Form2.nádraží", "click Form2.odjetdošluknova", "click hra2.důmhrůzy", "click hra2.možnostcigi3",
        "click hra2.možnostcigi4"}},
      {"in the second town, a fight at the house of horror",
       {{"penize", "3000"}, {"nadraziznamo", "1"}, {"den", "80"}, {"zivotnost", "100"}},
       {"click Form2.nádraží", "click Form2.odjetdošluknova", "click hra2.důmhrůzy", "click hra2.možnostcigi1"}},
      {"in the second town, the hall",
       {{"penize", "5000"}, {"nadraziznamo", "1"}, {"den", "50"}},
       {"click Form2.nádraží", "click Form2.odjetdošluknova", "click hra2.herna", "click hra2.koupittatranku",
        "click hra2.promluvitskarlem"}},
      {"in the second town, a regular of Karel's",
       {{"penize", "20000"}, {"nadraziznamo", "1"}, {"zahral", "1"}, {"telefon", "1"}, {"bigdaddyobchod", "1"},
        {"tipsluknov", "1"}, {"den", "60"}},
       {"click Form2.nádraží", "click Form2.odjetdošluknova", "click hra2.herna", "click hra2.promluvitskarlem",
        "click hra2.možnost1"}},
  };
  // Soak::playedEveryPreparedLife compares the count of lives played with this vector's size, so
  // adding a life here lengthens the minimum run.
  return lives;
}

std::vector<std::string> preparedSave(const PreparedLife& life) {
  // A fresh game's start, as the intro leaves it.
  GameState s;
  // Every saved variable is cleared first, so only the start values below and the life's own
  // values are non-zero in the save.
  for (Var* v : s.saved()) *v = 0;
  s.penize = 300;
  s.strizlivost = 100;
  s.nalada = 100;
  s.zivotnost = 100;
  s.den = 1;
  // Text variables such as the name and the phone numbers are set through setText, like the life's
  // values further down.
  s.jmeno.setText("Petr");
  s.vek = 15;
  s.cislodealera.setText("12345");
  s.cislobigdaddyho.setText("54321");
  // The life's values are applied after the start values and override them. For example, "penize"
  // "8000" replaces the 300 above, and a life that lists "nalada" "90" lowers the mood from 100.
  // For each pair the whole layout is searched, and every line whose name matches is set.
  for (const auto& [name, value] : life.values)
    for (const SavedLine& l : saveFileLayout())
      if (std::string(l.name) == name) (s.*l.var).setText(value);
  // The header describes the result as the save file's 36 lines.
  return saveFileLines(s);
}

const std::vector<SoakPlace>& soakPlaces() {
  // The order of these rows is the order of SoakFigures::places. That vector is sized from this
  // one, and the counts are printed by index, so reordering the rows reorders the report.
  static const std::vector<SoakPlace> rows = {
      {.label = "phone calls", .shown = "Form2.telefonování"},
      {.label = "Karel's panels", .shown = "hra2.Karel"},
      {.label = "Big Daddy's orders",
       .panel = "Form2.bigdaddy",
       .clicked = "možnostdaddyobchod",
       .changes = {&GameState::zakazka, &GameState::penize, &GameState::bigdaddyobchod}},
      {.label = "the boys' trades", .panel = "Form2.kluk1", .changes = {&GameState::penize}},
      {.label = "the hall's snacks", .box = "Na tatrance sis moc pochutnal"},
      {.label = "phone purchases", .box = "Koupil jsis ultramoderní mobilní telefon"},
  };
  return rows;
}

}  // namespace fumac
