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
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<char32_t>(key - Qt::Key_A + 1);
  const QString text = e.text();
  if (text.isEmpty()) return 0;
  const char32_t ch = text.toUcs4().value(0);
  if (ch < 0x20 || ch == 0x7f) return 0;
  return ch;
}

}  // namespace fumac::qt
