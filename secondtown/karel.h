// Karel, who runs the gambling hall: wary of strangers until they have played
// once, then a regular's trader with five goods and a tip about the gypsies.
#pragma once

#include <memory>
#include <vector>

#include "characters/dialogue.h"
#include "characters/trader.h"

namespace fumac {

class Context;

class Karel : public Trader {
 public:
  explicit Karel(Context& g);

 private:
  void greet() override;
  void askForDrugs();
  void askAboutGypsies();
  bool regular() const;  // he knows the player once the player has played
  std::unique_ptr<Dialogue> dialogue_;
  std::vector<Control*> choices_;
  Control* houseItem_;
};

}  // namespace fumac
