// What the Qt tests and the installed-game player do with a window the way a
// player does: find it, press keys, type, click, and let the event loop run
// until something has happened.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

namespace fumac::hands {

// A top-level window by its name, shown or not.
inline QWidget* topLevel(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  return nullptr;
}

// Runs the event loop until the condition holds; false if it never does.
template <class Pred>
bool waitFor(Pred done) {
  QDeadlineTimer deadline(10000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  return true;
}

inline void key(QWidget* w, int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, code, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, code, mods, text);
  QApplication::sendEvent(w, &release);
}

inline void typeText(QWidget* w, const QString& text) {
  for (QChar ch : text) key(w, ch.toUpper().unicode(), QString(ch));
}

inline void click(QWidget* w) {
  const QPointF at = w->rect().center();
  const QPointF global = w->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

}  // namespace fumac::hands
