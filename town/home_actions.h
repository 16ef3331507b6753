// What the player does at home and to himself: sleep, plant, harvest, smoke
// and use the first-aid kit.
#pragma once

#include "platform/text.h"

namespace fumac {

class Context;
class Control;
class TownWindow;

class HomeActions {
 public:
  explicit HomeActions(Context& g);
  void sleep();
  void plant();
  void harvest();
  // Either town's window: its status line, its first-aid item.
  void smoke(TownWindow& town);
  void firstAid(Control& useItem);
  // The kit's item says the health it gives: "Použij Lékárničku (+75)".
  static Text firstAidCaption();

 private:
  Context& g_;
  // Resolved when the home actions are built.
  Control &plantMarker_, &plantItem_, &harvestItem_, &rolledMarker_, &useKitItem_, &buyKitItem_;
};

}  // namespace fumac
