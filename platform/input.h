// What the player does to the controls: clicks, double clicks, pointer
// moves, opening a menu, the close box, and typing into text fields. Both
// backends hand their events to these functions, so the game reacts alike
// on screen and in the scenario files.
#pragma once

#include <cstddef>
#include <string>

#include "platform/control.h"

namespace fumac::input {

// A handler runs from a copy: it may replace itself while it runs.
void runHandler(const Handler& h);

// The pointer and menu events. Nothing happens to a control that is not on
// screen or not enabled. Each returns whether a handler ran.
bool click(Control& c);
bool doubleClick(Control& c);
bool hover(Control& c);
bool openMenu(Control& menu);  // a menu about to drop down
bool closeBox(Window& w);

// Where typing goes in a field, in characters: the selection [start, end)
// is replaced; with nothing selected start == end is the cursor. After a
// call it holds the cursor behind what was typed.
struct Caret {
  std::size_t start = 0, end = 0;
};
// A caret at the end of the field's text, where a script types.
Caret caretAtEnd(const Control& field);

// Asks the field's key filter about one key: a character, '\b' (Backspace)
// or another control character ('\r' Enter, Ctrl+letter 1..26, 27 Esc).
bool keyAllowed(Control& field, char32_t ch);

// One key typed into the field: through the key filter, then '\b' deletes
// the selection or the character before the caret; a character replaces the
// selection if the length limit leaves room for it; other control characters
// insert nothing. Returns whether the text changed.
bool typeChar(Control& field, char32_t ch, Caret& caret);
bool typeChar(Control& field, char32_t ch);  // at the end of the text
void typeText(Control& field, const std::string& utf8Text);

// The field's text as the toolkit edited it by another way than typing a
// character (a paste, Delete, a drop). It is taken only when every character
// it adds passes the key filter and it fits the length limit; returns
// whether it was taken (otherwise the field keeps its text).
bool replaceText(Control& field, const std::string& utf8Text);

}  // namespace fumac::input
