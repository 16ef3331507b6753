// Karel, who runs the gambling hall: wary of strangers until they have played
// once, then a regular's trader with five goods and a tip about the gypsies.
#pragma once

#include <memory>
#include <vector>

#include "characters/dialogue.h"
#include "characters/trader.h"

namespace fumac {

class Context;

class Karel {
 public:
  explicit Karel(Context& g);
  void open();   // "Promluvit s Karlem"
  void close();  // "X"

 private:
  void askForDrugs();
  void play();
  void askAboutGypsies();
  bool regular() const;  // he knows the player once the player has played
  Context& g_;
  Trader trader_;
  std::unique_ptr<Dialogue> dialogue_;
  std::vector<Control*> choices_;
  std::vector<Control*> menus_;  // disabled while the panel is open
  Control* houseItem_;
};

}  // namespace fumac
