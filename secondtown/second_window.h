// The second town's window: its frame, menus and status bar, and its own rule
// tick.
#pragma once

#include <memory>

namespace fumac {

class Game;
class RuleList;

class SecondWindow {
 public:
  explicit SecondWindow(Game& g);
  ~SecondWindow();

  RuleList& ruleTick() { return *rules_; }

 private:
  void buildFrame();
  void buildMenus();
  Game& g_;
  std::unique_ptr<RuleList> rules_;
};

}  // namespace fumac
