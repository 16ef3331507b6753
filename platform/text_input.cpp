// The keyboard's properties of a control: its focus, the controls Enter and
// Escape press, a menu item's key and the names a screen reader says; what
// the player types and pastes is platform/input.cpp's, the keys' effects
// platform/keyboard.cpp's.
#include "platform/control.h"

namespace fumac {

Control& Control::setDefaultAction(Control* c) {
  defaultAction_ = c;
  return *this;
}

Control& Control::takeFocus(bool selectAll) {
  window_->focus_ = this;
  selected_ = selectAll;
  changed(DirtyFocus);
  return *this;
}

bool Control::focused() const { return window_->focus_ == this; }

void Window::clearFocus() {
  if (!focus_) return;
  Control* was = focus_;
  focus_ = nullptr;
  was->selected_ = false;
  notify(*was, DirtyFocus);
}

Control& Control::setShortcut(const std::string& keys) {
  update(shortcut_, keys, DirtyMisc);
  return *this;
}

Control& Control::setCancelAction(Control* c) {
  cancelAction_ = c;
  return *this;
}

Control& Control::setAccessibleName(const std::string& s) { return setAccessibleName(Text::verbatim(s)); }

Control& Control::setAccessibleName(const Text& t) {
  if (updateText(accessibleName_, accessibleText_, t)) changed(DirtyMisc);
  return *this;
}

Control& Control::setPointerOnly(bool v) {
  update(pointerOnly_, v, DirtyMisc);
  return *this;
}

Control& Control::setAnnounced(bool v) {
  update(announced_, v, DirtyMisc);
  return *this;
}

Control& Control::setLabelledBy(Control* label) {
  labelledBy_ = label;
  changed(DirtyMisc);
  return *this;
}

}  // namespace fumac
