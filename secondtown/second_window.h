// The second town's window: its frame, menus and status bar, its own rule
// tick, and the items of "Ty" and "Hra" it shares with the home town.
#pragma once

#include <memory>

namespace fumac {

class Context;
class HomeActions;
class RuleList;

class SecondWindow {
 public:
  // actions: what the player does to himself in either town (smoke, first aid).
  SecondWindow(Context& g, HomeActions& actions);
  ~SecondWindow();

  // Puts the panels in their stacking order; once every part has built its own.
  void stackPanels();
  RuleList& ruleTick() { return *rules_; }

 private:
  void buildFrame();
  void bindItems();
  Context& g_;
  HomeActions& actions_;
  std::unique_ptr<RuleList> rules_;
};

}  // namespace fumac
