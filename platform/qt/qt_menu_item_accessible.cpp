/*
 * Gives each menu item an accessible interface of its own, read live from its QAction: the name is
 * the caption with mnemonic ampersands dropped and the part after the tab removed, and that part
 * is the accelerator. The item's owner is looked up on each call as the first menu or menu bar
 * among the action's associated objects, and serves for its parent, its place on screen, its
 * visibility and its focus. An item holding a submenu has that menu as its one child, and its one
 * action shows the menu; any other item's action triggers it.
 */
#include "platform/qt/qt_menu_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace fumac::qt {

namespace {

// "&Nápověda\tF1" → "Nápověda" (a doubled ampersand stays one).
QString captionOf(const QString& text) {
  const QString caption = text.section(QLatin1Char('\t'), 0, 0);
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      // A single '&' marks the mnemonic and is skipped; for a pair, the index steps over the
      // second and one '&' is kept.
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out += caption[++i];
      continue;
    }
    out += caption[i];
  }
  return out;
}

QString keyOf(const QString& text) {
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  // Empty when the text has no tab; the item then has no accelerator and keyBindingsForAction
  // gives an empty list.
  return tab < 0 ? QString() : text.mid(tab + 1);
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(QAction* a) : action_(a) {}

  // The action is held by a QPointer, so once it is destroyed every method finds it null and
  // answers empty.
  bool isValid() const override { return !action_.isNull(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return nullptr; }

  QAccessibleInterface* parent() const override {
    QWidget* o = owner();
    return o ? QAccessible::queryAccessibleInterface(o) : nullptr;
  }
  int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
  QAccessibleInterface* child(int i) const override {
    return i == 0 && childCount() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_ && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!action_) return {};
    if (t == QAccessible::Name) return captionOf(action_->text());
    if (t == QAccessible::Accelerator) return keyOf(action_->text());
    // A tooltip equal to the caption adds nothing, so the description is left empty then.
    if (t == QAccessible::Description) return action_->toolTip() == captionOf(action_->text()) ? QString() : action_->toolTip();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    QWidget* o = owner();
    if (!o || !action_) return {};
    QRect r;
    if (auto* m = qobject_cast<QMenu*>(o)) r = m->actionGeometry(action_);
    else if (auto* b = qobject_cast<QMenuBar*>(o)) r = b->actionGeometry(action_);
    // actionGeometry is in the owner's coordinates and is moved to screen coordinates; a null
    // rectangle is passed on as it is.
    return r.isNull() ? r : QRect(o->mapToGlobal(r.topLeft()), r.size());
  }

  QAccessible::Role role() const override {
    return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    QWidget* o = owner();
    if (!action_) return s;
    if (!o || !o->isVisible() || !action_->isVisible()) s.invisible = true;
    if (auto* m = qobject_cast<QMenu*>(o); m && m->activeAction() == action_) s.focused = true;
    if (auto* b = qobject_cast<QMenuBar*>(o); b && b->activeAction() == action_) s.focused = true;
    s.focusable = true;
    if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
    if (action_->isCheckable()) s.checkable = true;
    if (action_->isChecked()) s.checked = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    if (!action_ || action_->isSeparator()) return {};
    // One action name each: showing the menu for a submenu item, pressing for any other; a
    // separator has none.
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_ || !action_->isEnabled() || !actionNames().contains(name)) return;
    QWidget* o = owner();
    // An item with a submenu is made the owner's active action instead of being triggered.
    if (action_->menu()) {
      if (auto* b = qobject_cast<QMenuBar*>(o)) b->setActiveAction(action_);
      else if (auto* m = qobject_cast<QMenu*>(o)) m->setActiveAction(action_);
      return;
    }
    action_->trigger();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    const QString key = action_ && name == pressAction() ? keyOf(action_->text()) : QString();
    return key.isEmpty() ? QStringList() : QStringList{key};
  }

 private:
  // The menu or the menu bar the item is in.
  QWidget* owner() const {
    if (!action_) return nullptr;
    // When the action sits in several menus, only the first menu or menu bar found is reported as
    // its owner.
    for (QObject* o : action_->associatedObjects())
      if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
    return nullptr;
  }

  QPointer<QAction> action_;
};

}  // namespace

// A new interface on each call, bound to the given action through a guarded pointer.
QAccessibleInterface* menuItemAccessible(QAction* action) { return new MenuItemAccessible(action); }

}  // namespace fumac::qt
