/*
 * Wraps one panel control: show makes it visible and disables every menu resolved by the
 * constructor, hide reverses both and then subtracts closingMood_ from g_.s.nalada, and closeBox
 * makes a button the panel's Escape target with the accessible name "Zavřít".
 */
#include "context/panel.h"

#include "context/context.h"

namespace fumac {

Panel::Panel(Context& g, Control& panel, const std::vector<const char*>& lockedMenus, int closingMood)
    : g_(g), panel_(panel), closingMood_(closingMood) {
  for (const char* m : lockedMenus) menus_.push_back(&panel.window().resolve(m));
}

Control& Panel::closeBox(const char* name) {
  return closeBox(panel_.window().add(Kind::Button, name, &panel_).setCaption(NC_("close button", "X")));
}

Control& Panel::closeBox(Control& button) {
  button.setAccessibleName(N_("Zavřít"));
  panel_.setCancelAction(&button);
  return button;
}

void Panel::show() {
  panel_.setVisible(true);
  lockMenus(true);
}

void Panel::hide() {
  panel_.setVisible(false);
  lockMenus(false);
  g_.s.nalada -= closingMood_;
}

void Panel::lockMenus(bool locked) const {
  for (Control* m : menus_) m->setEnabled(!locked);
}

}  // namespace fumac
