// What a key press in the page means to the game: the key the model's
// keyboard routing takes (platform/keyboard.h), from the browser's names.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace fumac::web {

// `key` and `code` as the browser names them ("Tab", "ArrowDown", "F10",
// "q" and "KeyQ"). A letter or digit is taken from `key` when it is a plain
// ASCII one, otherwise from `code` (the key's place), so that Alt+letter and
// Ctrl+letter work whatever the keyboard's layout types there. nullopt for
// a key the model has no use for.
std::optional<keys::KeyPress> modelKey(std::string_view key, std::string_view code, bool shift, bool ctrl, bool alt);

// Whether the key takes the focus out of the window to the page around it:
// Tab on the window's last reachable control, Shift+Tab on its first (or
// either where nothing in it takes the focus), with no menu down. Tab then
// goes on to the page's own bar instead of round the window.
bool leavesGame(const Window& w, const keys::KeyPress& k);

}  // namespace fumac::web
