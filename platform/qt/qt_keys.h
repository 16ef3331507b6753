// What a key press means to the game: the character it would type into a
// text field, as the key filters see it, and the key the model's keyboard
// routing takes (platform/keyboard.h).
#pragma once

#include <optional>

#include "platform/keyboard.h"

class QKeyEvent;

namespace fumac::qt {

// The character a key press types: Backspace 8, Enter '\r', Ctrl+letter its
// control character (Ctrl+V = 22), printable text as it is. 0 for keys that
// type nothing (Delete, arrows, function keys), which the filters never see.
char32_t typedChar(const QKeyEvent& e);

// The key as the model names it; nullopt for a key it has no use for.
std::optional<keys::KeyPress> modelKey(const QKeyEvent& e);

}  // namespace fumac::qt
