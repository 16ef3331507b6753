// The keyboard: which controls take the focus and in what order, what Tab,
// the arrows, Enter, Space and Escape do, menus opened and walked by keys,
// and the menu items' own keys (F1, Ctrl+Q). Both backends hand their key
// presses to press(), so the game answers the keyboard alike on screen and
// in the scenario files; the focus the model holds is the one the backends
// show, with a mark of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace fumac::keys {

enum class Key { Tab, Enter, Space, Escape, Up, Down, Left, Right, F1, F10, Letter };

struct KeyPress {
  Key key = Key::Enter;
  char32_t letter = 0;  // for Key::Letter: lowercase ASCII
  bool shift = false, ctrl = false, alt = false;
  bool operator==(const KeyPress&) const = default;
};

// "Tab", "Shift+Tab", "Enter", "Space", "Escape", "Up", "Down", "Left",
// "Right", "F1", "F10", and a letter or digit with "Alt+" or "Ctrl+" before it
// ("Alt+K", "Ctrl+Q"); nullopt for anything else.
std::optional<KeyPress> parse(std::string_view text);

// Whether the control takes the keyboard focus when it can be reached: a
// button, a field the player can type into, and a label, picture or
// read-only field that answers a click or a double click; never a spot that
// answers the pointer only.
bool focusable(const Control& c);
// Whether the keys type into it: a text field that is not read-only. The
// toolkit's own focus goes there; any other control gets the backend's mark.
bool takesTyping(const Control& c);

// The controls Tab goes through, in the order they stand on screen (top to
// bottom, left to right within a row), the reachable ones only.
std::vector<Control*> focusOrder(const Window& w);

// Gives the control the focus (a text field gets its whole text selected,
// as Tab gives it); a control with a text for the pointer shows it now, as
// when the pointer comes over it, after what the control that had the
// focus lies on has had the pointer pass over it (a fight's body part
// goes back to its colour as the next one lights up).
void focus(Control& c);

// Gives the focus to the first of these controls on screen that a player
// could reach (a dialogue's first answer shown); returns whether one took it.
bool focusFirst(const std::vector<Control*>& among);

// The focus follows what shows: when the control holding it (or a panel
// round it) hides, it goes on to the next control in order; a panel that
// opens takes it on its first control. Both are settled once the event
// that changed the screen has run its course. Called by Control::setVisible.
void visibilityChanged(Control& c);

// Moves the focus forward (Tab) or back (Shift+Tab) to the next reachable
// control, round the end; returns whether any control took it.
bool moveFocus(Window& w, bool forward);

// Enter or Space on the focused control: a double click where the control
// answers one to Enter (a phone's memory row), otherwise a click. Only a
// reachable control is pressed.
bool activate(Control& c, Key key);

// A key pressed in a window whose menus the toolkit does not keep (the
// scenario runner): the whole routing, menus included. Returns whether the
// key did anything.
bool press(Window& w, const KeyPress& k);

// A key pressed in the client area of a window whose toolkit keeps its
// menus (Qt): the same routing without the menus the toolkit walks itself.
bool pressInClient(Window& w, const KeyPress& k);

// The menu item whose own key this is, if a player could choose it now.
Control* shortcutItem(const Window& w, const KeyPress& k);

// The pointer on the menus of a window whose toolkit does not keep them (the
// web page), on the same open menus and highlight the keys walk. A click on
// a menu bar item drops it down, or takes it back up when it is the one
// down; on an item with a submenu drops that down; on any other item
// chooses it. Returns whether anything happened.
bool clickMenu(Window& w, Control& item);
// The pointer over a menu item while menus are down: another menu bar item
// drops down in place of the open one; an item of an open menu is
// highlighted, menus below its own go back up, and its submenu, if it has
// one, drops down.
bool pointAtMenu(Window& w, Control& item);
// Every menu of the window goes back up (a click elsewhere).
void closeMenus(Window& w);

}  // namespace fumac::keys
