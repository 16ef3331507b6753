// The game's controls as a screen reader sees them: roles and names from the
// control model (platform/accessible.h), a press action that goes by the
// game's keyboard rules, and the bare decorations left out. Text fields keep
// the toolkit's own interface (it reads and edits their text) and get their
// names from the model.
#pragma once

class QString;
class QWidget;

namespace fumac {
class Control;
class Window;
class QtPlatform;
}  // namespace fumac

namespace fumac::qt {

// Tells the accessibility layer which control a widget shows.
void exposeControl(QWidget* widget, Control& c, QtPlatform& pf);
// A text field's name and description, from the model.
void nameField(QWidget* widget, const Control& field);
// The window's top-level widget and its scene: the window is a window, the
// scene its one pane (the room round it is left out).
void exposeWindow(QWidget* top, QWidget* client, Window& w, QtPlatform& pf);
// A control that is not a text field took the keyboard focus: the screen
// reader hears it.
void announceFocus(QWidget* widget);

// Has a screen reader speak `text` at once, wherever the focus is: a
// notification of the window shows with it (Qt 6.4 has no announcement
// event; a notification that shows is what AT-SPI screen readers speak).
void announce(QWidget* window, const QString& text);

}  // namespace fumac::qt
