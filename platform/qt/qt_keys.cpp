/*
 * Turns a Qt key event into the game's two views of it: typedChar gives one character or 0, and
 * modelKey gives the model's key with its modifiers, or nothing. Neither keeps state; both read
 * only the event.
 */
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace fumac::qt {

char32_t typedChar(const QKeyEvent& e) {
  const int key = e.key();
  switch (key) {
    case Qt::Key_Backspace: return U'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter: return U'\r';
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
  }
  const Qt::KeyboardModifiers mods = e.modifiers();
  // Ctrl without Alt on a letter gives its control code counting A as 1: Ctrl+V is 'V' - 'A' + 1 =
  // 22; with Alt held too, the event's text decides.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<char32_t>(key - Qt::Key_A + 1);
  const QString text = e.text();
  if (text.isEmpty()) return 0;
  const char32_t ch = text.toUcs4().value(0);
  // Only the first code point of the text counts; control characters and DEL give 0.
  if (ch < 0x20 || ch == 0x7f) return 0;
  return ch;
}


std::optional<keys::KeyPress> modelKey(const QKeyEvent& e) {
  using keys::Key;
  keys::KeyPress k;
  const Qt::KeyboardModifiers mods = e.modifiers();
  k.shift = mods & Qt::ShiftModifier;
  k.ctrl = mods & Qt::ControlModifier;
  k.alt = mods & Qt::AltModifier;
  switch (e.key()) {
    case Qt::Key_Tab: k.key = Key::Tab; break;
    // Qt reports Shift+Tab as Backtab; the model gets Tab with shift set.
    case Qt::Key_Backtab: k.key = Key::Tab, k.shift = true; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: k.key = Key::Enter; break;
    case Qt::Key_Space: k.key = Key::Space; break;
    case Qt::Key_Escape: k.key = Key::Escape; break;
    case Qt::Key_Up: k.key = Key::Up; break;
    case Qt::Key_Down: k.key = Key::Down; break;
    case Qt::Key_Left: k.key = Key::Left; break;
    case Qt::Key_Right: k.key = Key::Right; break;
    case Qt::Key_F1: k.key = Key::F1; break;
    case Qt::Key_F10: k.key = Key::F10; break;
    default:
      if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) {
        k.key = Key::Letter;
        // Letters are always lower case here; Shift stays in k.shift. Digits keep their own
        // character.
        k.letter = static_cast<char32_t>(U'a' + (e.key() - Qt::Key_A));
      } else if (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9) {
        k.key = Key::Letter;
        k.letter = static_cast<char32_t>(U'0' + (e.key() - Qt::Key_0));
      } else {
        return std::nullopt;
      }
  }
  return k;
}

}  // namespace fumac::qt
