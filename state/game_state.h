// The whole game state: one set of variables shared by every window, most of
// them decimal text as the save files keep them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "state/variables.h"

namespace fumac {

// Some 38 years of play at a day per two minutes.
constexpr double kLastDay = 1e7;

class GameState {
 public:
  GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  void setDecimalSeparator(char c) { sep_[0] = c; }
  char decimalSeparator() const { return sep_[0]; }

  // Saved, in the order of the save file's lines.
  Var dohodabigdaddy{sep_}, lekarnicka{sep_}, tipsluknov{sep_}, penize{sep_}, den{sep_},
      strizlivost{sep_}, nalada{sep_}, alkohol{sep_}, radek9{sep_}, vykoureno{sep_},
      radek11{sep_}, zivotnost{sep_}, marianka{sep_}, jointy{sep_}, toluen{sep_}, kokain{sep_},
      heroin{sep_}, cigarety{sep_}, jmeno{sep_}, lsd{sep_}, hasis{sep_}, pervitin{sep_},
      extaze{sep_}, vek{sep_}, rust{sep_}, cislodealera{sep_}, cislobigdaddyho{sep_},
      zahral{sep_}, bigdaddyobchod{sep_}, podnikznamy{sep_}, nadraziznamo{sep_},
      marniceznama{sep_}, zakazka{sep_}, ubalil{sep_}, zasadil{sep_}, telefon{sep_};

  // Not saved.
  Int16Var sekundy;
  Int16Var jointcena, extazecena, pervitincena, hasiscena, toluencena, kokaincena, heroincena,
      lsdcena;
  Int16Var cestavolna;
  Var casnaakci{sep_}, fazeboje{sep_}, vybranapozice{sep_};
  static constexpr int kSlots = 3;
  // The slots' names, slot 1 first; by name they are nazevpozice1..3.
  std::array<Var, kSlots> nazevpozice{Var{sep_}, Var{sep_}, Var{sep_}};
  Var& slotName(int slot) { return nazevpozice.at(static_cast<std::size_t>(slot - 1)); }

  // The day counter moves on to the next day; it stops at kLastDay, the
  // last a save file holds, so a game played that long still saves.
  void nextDay();

  // The saved variables in save-file order.
  const std::vector<Var*>& saved() { return saved_; }

  // Access by name (the variable table), for scenario files and debugging. False: no such variable.
  bool getText(const std::string& name, std::string& out) const;
  bool setText(const std::string& name, const std::string& text);
  std::vector<std::string> allNames() const;

 private:
  char sep_[2] = {',', 0};
  std::vector<Var*> saved_;
};

}  // namespace fumac
