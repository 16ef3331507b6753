// A text field's keyboard focus and the control Enter presses in it; what
// the player types and pastes is platform/input.cpp's.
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

}  // namespace fumac
