// What a screen reader is told about each control: its role and its name,
// the same for every backend (the Qt one exposes them through its
// accessibility interfaces, the web one would put them on its elements).
#pragma once

#include <string>

#include "platform/control.h"

namespace fumac {

enum class Role {
  None,        // kept out of the tree: lines, timers, menu items (the toolkit's), bare marker labels
  Window,
  Pane,        // a panel, or a picture holding controls
  Grouping,    // a titled frame
  StaticText,  // a label
  Button,      // a button, or a label or picture that answers a click
  Text,        // a text field (read-only ones say so)
  Graphic,     // a picture to look at
};

Role accessibleRole(const Control& c);

// The name: the one the game gives (where "{}" stands for the caption, as in
// "Peníze: {} Kč"), else the text of the label naming it (without the
// colon), else the caption of a window, frame, button or label. A tooltip
// is a description, never the name.
std::string accessibleName(const Control& c);

// Whether the player can press it (Enter or Space, a screen reader's press
// action): a button, or a label, picture or read-only field (a phone's
// memory row) that answers a click or a double click.
bool pressable(const Control& c);

}  // namespace fumac
