// What a key press would type into a text field, as the game's key filters
// see it.
#pragma once

class QKeyEvent;

namespace fumac::qt {

// The character a key press types: Backspace 8, Enter '\r', Ctrl+letter its
// control character (Ctrl+V = 22), printable text as it is. 0 for keys that
// type nothing (Delete, arrows, function keys), which the filters never see.
char32_t typedChar(const QKeyEvent& e);

}  // namespace fumac::qt
