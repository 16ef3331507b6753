/*
 * Turns the browser's keyboard events into the game's shared key model. It also decides when a Tab
 * leaves the game for the page's own bar.
 */
#include "platform/web/web_keys.h"

#include <utility>
#include <vector>

namespace fumac::web {

namespace {

// Accepts one ASCII letter or digit only; capitals fold to lower case, so "A" and "a" both give
// 'a'.
std::optional<char32_t> asciiLetter(std::string_view s) {
  if (s.size() != 1) return std::nullopt;
  const char c = s[0];
  if (c >= 'A' && c <= 'Z') return static_cast<char32_t>(c - 'A' + 'a');
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<char32_t>(c);
  return std::nullopt;
}

}  // namespace

// Named keys are matched first. After that comes the key's own text, and then the physical code:
// "KeyQ" gives 'q' and "Digit5" gives '5' when the key's text is no plain ASCII letter or digit.
std::optional<keys::KeyPress> modelKey(std::string_view key, std::string_view code, bool shift, bool ctrl, bool alt) {
  using keys::Key;
  keys::KeyPress k;
  k.shift = shift, k.ctrl = ctrl, k.alt = alt;
  static const std::pair<std::string_view, Key> kNames[] = {
      {"Tab", Key::Tab},      {"Enter", Key::Enter},      {" ", Key::Space},          {"Escape", Key::Escape},
      {"ArrowUp", Key::Up},   {"ArrowDown", Key::Down},   {"ArrowLeft", Key::Left},   {"ArrowRight", Key::Right},
      {"F1", Key::F1},        {"F10", Key::F10},
  };
  for (const auto& [name, value] : kNames) {
    if (key == name) {
      k.key = value;
      return k;
    }
  }
  std::optional<char32_t> letter = asciiLetter(key);
  if (!letter && code.size() == 4 && code.substr(0, 3) == "Key") letter = asciiLetter(code.substr(3));
  if (!letter && code.size() == 6 && code.substr(0, 5) == "Digit") letter = asciiLetter(code.substr(5));
  if (!letter) return std::nullopt;
  k.key = Key::Letter;
  k.letter = *letter;
  return k;
}

bool leavesGame(const Window& w, const keys::KeyPress& k) {
  // Only a plain or Shift Tab with no menus open can leave the game. A window with nothing
  // focusable lets it leave at once.
  if (k.key != keys::Key::Tab || k.ctrl || k.alt || !w.openMenus.empty()) return false;
  const std::vector<Control*> order = keys::focusOrder(w);
  if (order.empty()) return true;
  return w.focus() == (k.shift ? order.front() : order.back());
}

}  // namespace fumac::web
