// The "Jazyk" menu, last on each town window's menu bar: every language the
// game has, each named as it calls itself, the one shown checked. Choosing
// one shows the game in it at once; nothing of the game changes.
#pragma once

#include <vector>

namespace fumac {

class Context;
class Window;

class LanguageMenu {
 public:
  explicit LanguageMenu(Context& g) : g_(g) {}

  // Adds the menu at the end of the window's menu bar.
  void build(Window& w);

 private:
  void showChecks();
  Context& g_;
  std::vector<Window*> windows_;
};

}  // namespace fumac
