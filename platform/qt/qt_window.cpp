#include "platform/qt/qt_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"

namespace fumac::qt {

namespace {

// Fixed size, a title and a close box, nothing to minimise or maximise.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

bool hasSubmenu(const Control& c) {
  for (const Control* k : c.children())
    if (k->kind() == Kind::Menu) return true;
  return false;
}

}  // namespace

TopLevelWidget::TopLevelWidget(QtPlatform& pf, Window& w) : QWidget(nullptr, kWindowFlags), pf_(pf), w_(w) {}

void TopLevelWidget::closeEvent(QCloseEvent* e) {
  e->ignore();
  pf_.dispatch(w_.onCloseBox);
}

QtWindow::QtWindow(QtPlatform& pf, Window& w) : pf_(pf), model_(w), top_(new TopLevelWidget(pf, w)) {
  top_->setObjectName(qs(w.name()));
  auto* layout = new QVBoxLayout(top_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  buildMenuBar();
  if (bar_) layout->setMenuBar(bar_);
  client_ = new QWidget(top_);
  client_->setObjectName(QStringLiteral("client"));
  layout->addWidget(client_);
  buildControls(w, client_);
  applyWindow(kAllProperties & ~DirtyVisible);
}

QtWindow::~QtWindow() { delete top_; }

void QtWindow::buildControls(Control& parent, QWidget* into) {
  // Children come bottom first, so each new widget lands above its elder siblings.
  for (Control* c : parent.children()) {
    QWidget* w = createWidget(pf_, *c, into);
    if (!w) continue;
    widgets_[c] = w;
    w->raise();
    buildControls(*c, w);
  }
}

void QtWindow::buildMenuBar() {
  const auto items = model_.menuBar();
  if (items.empty()) return;
  bar_ = new QMenuBar(top_);
  bar_->setObjectName(QStringLiteral("menuBar"));
  for (Control* item : items) addMenuItem(*item, bar_);
}

void QtWindow::addMenuItem(Control& item, QWidget* container) {
  QAction* action;
  if (hasSubmenu(item)) {
    auto* menu = new QMenu(container);
    menu->setObjectName(qs(item.name()));
    for (Control* k : item.children())
      if (k->kind() == Kind::Menu) addMenuItem(*k, menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, &item] { pf_.dispatchFor(item, &Control::onOpen); });
    action = menu->menuAction();
  } else {
    action = new QAction(container);
    QObject::connect(action, &QAction::triggered, action, [this, &item, action] {
      pf_.dispatchFor(item, &Control::onClick);
      // Qt flips a checkable item by itself; the check mark is the game's to set.
      if (!pf_.ended()) applyAction(item, action, DirtyChecked);
    });
  }
  action->setObjectName(qs(item.name()));
  container->addAction(action);
  actions_[&item] = action;
  applyAction(item, action, kAllProperties);
}

void QtWindow::applyAction(Control& c, QAction* a, std::uint32_t what) {
  if (what & DirtyCaption) a->setText(literalCaption(c.caption()));
  if (what & DirtyEnabled) a->setEnabled(c.enabled());
  if (what & DirtyChecked) {
    a->setCheckable(c.checked());
    a->setChecked(c.checked());
  }
  if (what & DirtyMisc) a->setToolTip(qs(c.tooltip()));
  if (what & DirtyVisible) a->setVisible(c.visible());
}

void QtWindow::applyWindow(std::uint32_t what) {
  if (what & DirtyCaption) top_->setWindowTitle(qs(model_.caption()));
  if (what & DirtyGeometry) {
    top_->move(px(model_.x()), px(model_.y()));
    client_->setFixedSize(px(model_.width()), px(model_.height()));
  }
  if (what & DirtyColors) {
    client_->setAutoFillBackground(model_.backColor().has_value());
    if (const auto& back = model_.backColor()) {
      QPalette pal = client_->palette();
      pal.setColor(QPalette::Window, QColor(back->r, back->g, back->b));
      client_->setPalette(pal);
    }
  }
  if (what & DirtyMisc) {
    const QPixmap icon = svgPixmap(pf_.pictureFile(model_.picture()), QSize(64, 64));
    top_->setWindowIcon(icon.isNull() ? QIcon() : QIcon(icon));
  }
  if (what & DirtyEnabled) top_->setEnabled(model_.enabled());
  if (what & DirtyVisible) {
    if (model_.visible()) {
      top_->show();
      top_->raise();
      top_->activateWindow();
    } else {
      top_->hide();
    }
  }
}

void QtWindow::restack(const Control& parent) {
  // Raising each child in turn, bottom first, leaves them in the model's order.
  for (const Control* k : parent.children())
    if (auto it = widgets_.find(k); it != widgets_.end()) it->second->raise();
}

void QtWindow::apply(Control& c, std::uint32_t what) {
  if (what & DirtyStacking) restack(c);
  if (&c == &model_) {
    applyWindow(what);
    return;
  }
  if (auto it = actions_.find(&c); it != actions_.end()) {
    applyAction(c, it->second, what);
    return;
  }
  if (auto it = widgets_.find(&c); it != widgets_.end()) applyToWidget(pf_, c, it->second, what);
}

void QtWindow::hide() { top_->hide(); }

}  // namespace fumac::qt
