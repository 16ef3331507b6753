// A panel the player deals with before anything else: while it shows, the
// menus it lists are locked; its close box is an "X" that Escape presses and a
// screen reader names; closing it may cost a point of mood. The traders, the
// phone, the guard's door and the save panel are each one of these.
#pragma once

#include <vector>

#include "platform/control.h"

namespace fumac {

class Context;

class Panel {
 public:
  // The menus are looked up now, so a wrong name stops the game at its start.
  Panel(Context& g, Control& panel, const std::vector<const char*>& lockedMenus, int closingMood = 0);

  Control& control() const { return panel_; }
  // Makes the close box: an "X" button on the panel (the control given, for
  // a panel whose close box is built elsewhere), Escape's control and named
  // "Zavřít" for a screen reader.
  Control& closeBox(const char* name);
  Control& closeBox(Control& button);

  void show();  // shown, the menus locked
  void hide();  // hidden, the menus back, the mood cost paid
  void lockMenus(bool locked) const;

 private:
  Context& g_;
  Control& panel_;
  std::vector<Control*> menus_;
  int closingMood_;
};

}  // namespace fumac
