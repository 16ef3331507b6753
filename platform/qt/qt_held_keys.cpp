/*
 * Puts one application-wide event filter in place that keeps the key and time of the last release
 * and swallows a press that repeats it, for Enter, Space and Escape only. A press counts as a
 * repeat when Qt marks it so, or when it has the key and the nonzero time of that release.
 */
#include "platform/qt/qt_held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fumac::qt {

namespace {

bool pressesOnce(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Escape;
}

bool typingInto(const QWidget* w) {
  if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(w)) return !box->isReadOnly();
  return false;
}

class HeldKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
      return QObject::eventFilter(watched, e);
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (e->type() == QEvent::KeyRelease) {
      releasedKey_ = k->key();
      releasedAt_ = k->timestamp();
      return false;
    }
    // A time of 0 is no time: two presses made up by a program are two presses.
    const bool repeat =
        k->isAutoRepeat() || (k->timestamp() != 0 && k->key() == releasedKey_ && k->timestamp() == releasedAt_);
    // Returning true swallows the press; releases always pass, so widgets still see keys come up.
    if (!repeat || !pressesOnce(k->key())) return false;
    if (k->key() == Qt::Key_Space && typingInto(QApplication::focusWidget())) return false;
    return true;
  }

 private:
  int releasedKey_ = 0;
  quint64 releasedAt_ = 0;
};

}  // namespace

void pressOnceWhenHeld() {
  const QString name = QStringLiteral("fumacHeldKeys");
  // The named child of the application makes a second call return at once, so the filter is put in
  // place at most once.
  if (qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* held = new HeldKeys(qApp);
  held->setObjectName(name);
  qApp->installEventFilter(held);
}

}  // namespace fumac::qt
