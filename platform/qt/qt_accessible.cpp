/*
 * Builds the screen-reader view of the game's windows on Qt's accessibility layer. exposeControl
 * and exposeWindow tag widgets with dynamic properties that hold raw pointers to their control and
 * platform. The factory, installed once on first use, turns tagged widgets into interfaces:
 * ModelAccessible for the window, its scene and its controls, and Qt's own interface for text
 * fields. The tree is computed afresh on each query from the widgets' children, so it follows what
 * is shown at that moment. announce speaks through a hidden notification widget kept on each
 * window.
 */
#include "platform/qt/qt_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

#include "platform/accessible.h"
#include "platform/hit_test.h"
#include "platform/keyboard.h"
#include "platform/qt/qt_menu_item_accessible.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_text.h"

namespace fumac::qt {

namespace {

constexpr const char* kControlProp = "fumacControl";
constexpr const char* kPlatformProp = "fumacPlatform";
constexpr const char* kClientProp = "fumacClient";
constexpr const char* kAnnouncerProp = "fumacAnnouncer";

// Null for a widget never passed to exposeControl; the stored pointer is not owned here.
Control* controlOf(const QObject* o) {
  const QVariant v = o->property(kControlProp);
  return v.isValid() ? static_cast<Control*>(v.value<void*>()) : nullptr;
}

QtPlatform* platformOf(const QObject* o) {
  const QVariant v = o->property(kPlatformProp);
  return v.isValid() ? static_cast<QtPlatform*>(v.value<void*>()) : nullptr;
}

QAccessible::Role qtRole(Role r) {
  switch (r) {
    case Role::Window: return QAccessible::Window;
    case Role::Pane: return QAccessible::Pane;
    case Role::Grouping: return QAccessible::Grouping;
    case Role::StaticText: return QAccessible::StaticText;
    case Role::Button: return QAccessible::Button;
    case Role::Text: return QAccessible::EditableText;
    case Role::Graphic: return QAccessible::Graphic;
    case Role::None: break;
  }
  return QAccessible::NoRole;
}

// Whether a child widget belongs in the tree: a shown control with a role,
// or the menu bar.
bool listed(const QWidget* w) {
  // A child hidden by itself is left out, while one hidden only because its parent is hidden still
  // counts.
  if (w->isWindow() || !w->isVisibleTo(w->parentWidget())) return false;
  if (qobject_cast<const QMenuBar*>(w)) return true;
  if (w->property(kClientProp).isValid()) return true;
  const Control* c = controlOf(w);
  // A control whose role is None, a bare decoration, stays out of the tree.
  return c && accessibleRole(*c) != Role::None;
}

QWidgetList listedChildren(const QWidget* w) {
  QWidgetList out;
  for (QObject* o : w->children()) {
    if (!o->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(o);
    if (listed(child)) {
      // Only one level is looked through: the grandchildren of an unlisted room are listed or
      // dropped, never searched further.
      out << child;
    } else if (!child->isWindow() && !controlOf(child) && !qobject_cast<QMenuBar*>(child)) {
      // A room the toolkit needs and the player never sees (the stage round
      // the scene): its children stand in its place.
      for (QObject* g : child->children())
        if (g->isWidgetType() && listed(static_cast<QWidget*>(g))) out << static_cast<QWidget*>(g);
    }
  }
  return out;
}

// The window, its scene and every control but a text field.
class ModelAccessible : public QAccessibleWidget {
 public:
  ModelAccessible(QWidget* w, QAccessible::Role role, Control* c) : QAccessibleWidget(w, role), c_(c) {}

  QString text(QAccessible::Text t) const override {
    // The scene has no control behind it, so it reports no name of its own.
    if (!c_) return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    if (t == QAccessible::Name) return qs(accessibleName(*c_));
    if (t == QAccessible::Description) return qs(c_->shownTooltip());
    return QAccessibleWidget::text(t);
  }

  // As the control is now: a label that had nothing to say when it was
  // built may have a text since.
  QAccessible::Role role() const override {
    if (!c_) return QAccessibleWidget::role();
    const Role r = accessibleRole(*c_);
    // A control still without a role reads as static text instead of vanishing from the reader.
    return r == Role::None ? QAccessible::StaticText : qtRole(r);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (c_ && c_->kind() != Kind::Window) {
      s.focusable = keys::focusable(*c_);
      // Focus is reported only where the game's keyboard rules allow it.
      s.focused = c_->focused() && s.focusable;
      // What the pointer cannot reach (covered by a panel above) is not there for the player.
      if (!reachable(*c_) && c_->shownOnScreen() && c_->enabledOnScreen() && takesPointer(*c_)) s.invisible = true;
    }
    return s;
  }

  int childCount() const override { return static_cast<int>(listedChildren(widget()).size()); }
  QAccessibleInterface* child(int i) const override {
    // The list is rebuilt on every call, so child, childCount and indexOfChild agree only while
    // the widgets stay the same between calls.
    const QWidgetList kids = listedChildren(widget());
    return i >= 0 && i < kids.size() ? QAccessible::queryAccessibleInterface(kids[i]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(listedChildren(widget()).indexOf(static_cast<QWidget*>(child->object())));
  }
  QAccessibleInterface* parent() const override {
    // The scene's parent is the window, past the room round it.
    if (widget()->property(kClientProp).isValid()) return QAccessible::queryAccessibleInterface(widget()->window());
    return QAccessibleWidget::parent();
  }

  QStringList actionNames() const override {
    if (c_ && pressable(*c_)) return {pressAction()};
    return {};
  }
  void doAction(const QString& action) override {
    if (!c_ || action != pressAction() || !pressable(*c_)) return;
    QtPlatform* pf = platformOf(widget());
    if (!pf) return;
    Control* c = c_;
    // The press goes through the platform's dispatch as an Enter on the control instead of running
    // inside the accessibility call; the control pointer is captured, not this interface.
    pf->dispatch([c] { keys::activate(*c, keys::Key::Enter); });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  Control* c_;
};

QAccessibleInterface* factory(const QString&, QObject* o) {
  if (auto* action = qobject_cast<QAction*>(o)) return menuItemAccessible(action);
  if (!o || !o->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(o);
  if (w->property(kClientProp).isValid()) return new ModelAccessible(w, QAccessible::Pane, nullptr);
  if (w->property(kAnnouncerProp).isValid()) return new QAccessibleWidget(w, QAccessible::Notification);
  Control* c = controlOf(o);
  // Returning null lets Qt build its default interface, which for a text field reads and edits the
  // text.
  if (!c || c->kind() == Kind::TextField) return nullptr;
  return new ModelAccessible(w, qtRole(accessibleRole(*c)), c);
}

void install() {
  // A function-local static is initialized once, so the factory is installed once however many
  // widgets are exposed.
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  (void)installed;
}

}  // namespace

void exposeControl(QWidget* widget, Control& c, QtPlatform& pf) {
  install();
  widget->setProperty(kControlProp, QVariant::fromValue(static_cast<void*>(&c)));
  widget->setProperty(kPlatformProp, QVariant::fromValue(static_cast<void*>(&pf)));
}

void nameField(QWidget* widget, const Control& field) {
  widget->setAccessibleName(qs(accessibleName(field)));
  widget->setAccessibleDescription(qs(field.shownTooltip()));
}

void exposeWindow(QWidget* top, QWidget* client, Window& w, QtPlatform& pf) {
  install();
  exposeControl(top, w, pf);
  // Only a marker: the scene carries no control, and listedChildren looks through the room round
  // it to reach it.
  client->setProperty(kClientProp, true);
}

void announce(QWidget* window, const QString& text) {
  if (!window || text.trimmed().isEmpty()) return;
  install();
  // There is one announcer per window, found again by its name among the direct children on later
  // calls.
  auto* announcer = window->findChild<QWidget*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
  if (!announcer) {
    // Shown, but of no size and under everything: for the screen reader only.
    announcer = new QWidget(window);
    announcer->setObjectName(QStringLiteral("announcer"));
    announcer->setProperty(kAnnouncerProp, true);
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setGeometry(0, 0, 0, 0);
    announcer->lower();
    announcer->show();
  }
  announcer->setAccessibleName(text);
  // Each call sends ObjectShow anew, because a notification that shows is what the reader speaks.
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void announceFocus(QWidget* widget) {
  // Nothing is sent when no assistive tool is listening.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent e(widget, QAccessible::Focus);
  QAccessible::updateAccessibility(&e);
}

}  // namespace fumac::qt
