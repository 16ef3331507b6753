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

// Text fields. A single-line field never holds a line break, and no field
// holds a character the game's 8-bit text files cannot keep: what the player
// sees is what gets saved.
//
// Where typing goes in a field, in characters: the selection [start, end)
// is replaced; with nothing selected start == end is the cursor. After a
// call it holds the cursor behind what was typed.
struct Caret {
  std::size_t start = 0, end = 0;
};
// Where a script types: over the whole text when the field has it selected
// (Control::takeFocus), otherwise at its end.
Caret scriptCaret(const Control& field);

// Whether a key's character may go in: the key filter, then the code page.
// ch is a character, '\b' (Backspace) or another control character ('\r'
// Enter, Ctrl+letter 1..26, 27 Esc), which the filter alone decides.
bool keyAllowed(Control& field, char32_t ch);

// One key typed into a field on screen, enabled and not read-only. Enter
// ('\r' or '\n') in a single-line field presses its default action, or is
// a double click on a field without one. Else
// the key must be allowed; '\b' deletes the selection or the character
// before the caret; a character replaces the selection if the length limit
// leaves room for it; other control characters (C0, DEL, C1) insert
// nothing, as in a paste. Returns
// whether the key was taken.
bool typeChar(Control& field, char32_t ch, Caret& caret);
bool typeChar(Control& field, char32_t ch);  // at the script's caret
void typeText(Control& field, const std::string& utf8Text);

// The field's whole new text as the toolkit edited it by another way than a
// typed character (Ctrl+V, a middle-click paste, Delete, an input method, a
// drop). The field keeps what it may hold of it: a line break becomes a
// blank in a single-line field, characters that cannot be typed are left
// out, the rest is cut to the length limit. Returns what it kept, for the
// widget to show.
const std::string& replaceText(Control& field, const std::string& utf8Text);

// Text pasted at the end of the field (over the whole text when selected).
void paste(Control& field, const std::string& utf8Text);

}  // namespace fumac::input
