#include "platform/qt/qt_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_mnemonics.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_tooltip.h"
#include "platform/qt/qt_widgets.h"

namespace fumac::qt {

namespace {

// A title, a close box, and a window the player may enlarge.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint;

constexpr const char* kModelTip = "fumacTooltip";

// Zooms this close to 1 are 1: the scene at its own size stays pixel-exact.
constexpr double kSnap = 0.01;

// The scene shrinks down to half its own size, so a window fits a small
// screen or a desktop scaled to 200 % (1920 x 1080 gives 960 x 540 to share
// with the desktop's panels).
constexpr double kSmallestScale = 0.5;

// Room the window manager's frame takes beside the window (a title bar, borders).
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

QSize scaled(QSize base, double scale) {
  return QSize(static_cast<int>(std::lround(base.width() * scale)),
               static_cast<int>(std::lround(base.height() * scale)));
}

bool hasSubmenu(const Control& c) {
  for (const Control* k : c.children())
    if (k->kind() == Kind::Menu) return true;
  return false;
}

// The keyboard focus on a control that is not a text field: a dotted frame
// round it, black and white so that it shows on any colour of the scene.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(r);
    p.setPen(QPen(Qt::white, 2, Qt::DotLine));
    p.drawRect(r);
  }
};

}  // namespace

// The room below the menu bar. It asks for the scene's size at the zoom the
// window opens with and never gets smaller than the scene at its smallest;
// whatever the player gives it, the scene is fitted into it.
class Stage : public QWidget {
 public:
  Stage(QtWindow& w, QWidget* parent) : QWidget(parent), w_(w) {}
  QSize sizeHint() const override { return scaled(w_.baseSize(), w_.openScale_); }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    w_.fitScene();
  }

 private:
  QtWindow& w_;
};

TopLevelWidget::TopLevelWidget(QtPlatform& pf, Window& w) : QWidget(nullptr, kWindowFlags), pf_(pf), w_(w) {}

void TopLevelWidget::closeEvent(QCloseEvent* e) {
  e->ignore();
  pf_.dispatch([this] { input::closeBox(w_); });
}

bool TopLevelWidget::event(QEvent* e) {
  // The keys go to the game through the window: a window made active with
  // nothing of its own holding the toolkit's focus takes it itself. Else the
  // menu bar, once used by keys, would keep it and eat Escape, Enter and the
  // arrows meant for the game.
  if (e->type() == QEvent::WindowActivate) {
    const QWidget* f = focusWidget();
    if (!f || !f->isVisible()) setFocus(Qt::ActiveWindowFocusReason);
  }
  return QWidget::event(e);
}

bool TopLevelWidget::focusNextPrevChild(bool next) {
  // Tab and Shift+Tab go by the game's rule, never to a control out of reach.
  pf_.dispatch([this, next] { keys::moveFocus(w_, next); });
  return true;
}

void TopLevelWidget::keyPressEvent(QKeyEvent* e) {
  const std::optional<keys::KeyPress> k = modelKey(*e);
  if (!k || k->key == keys::Key::F10) {
    QWidget::keyPressEvent(e);
    return;
  }
  bool taken = false;
  pf_.dispatch([&] { taken = keys::pressInClient(w_, *k); });
  if (taken) e->accept();
  else QWidget::keyPressEvent(e);
}

QtWindow::QtWindow(QtPlatform& pf, Window& w) : pf_(pf), model_(w), top_(new TopLevelWidget(pf, w)) {
  top_->setObjectName(qs(w.name()));
  auto* layout = new QVBoxLayout(top_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildMenuBar();
  if (bar_) layout->setMenuBar(bar_);
  openScale_ = pf_.rememberedScale(w.name());
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !baseSize().isEmpty()) {
    // Never larger than the screen has room for, frame and menu bar included:
    // on a small or much scaled screen it opens smaller than its own size.
    const QSize room = screen->availableGeometry().size() -
                       QSize(kFrameWidth, kFrameHeight + (bar_ ? bar_->sizeHint().height() : 0));
    const QSize base = baseSize();
    const double fits = std::min(room.width() / static_cast<double>(base.width()),
                                 room.height() / static_cast<double>(base.height()));
    if (openScale_ > fits) openScale_ = std::max(kSmallestScale, fits);
    if (std::abs(openScale_ - 1.0) < kSnap) openScale_ = 1.0;
  }
  stage_ = new Stage(*this, top_);
  stage_->setObjectName(QStringLiteral("stage"));
  layout->addWidget(stage_);
  client_ = new QWidget(stage_);
  client_->setObjectName(QStringLiteral("client"));
  buildControls(w, client_);
  mark_ = new FocusMark(client_);
  mark_->hide();
  exposeWindow(top_, client_, model_, pf_);
  applyWindow(kAllProperties & ~DirtyVisible);
  refitAll();
  // Opened at the zoom worked out above: left to itself, Qt would cap a new
  // window at two thirds of the screen, now that the scene may shrink.
  top_->resize(top_->sizeHint());
  // Shown again, its client area comes back exactly where the player left
  // it. (A move would place the frame there, and a window not yet shown may
  // not know its frame yet.)
  if (auto place = pf_.rememberedPlace(w.name(), QPoint(px(w.x()), px(w.y()))))
    top_->setGeometry(QRect(*place, top_->size()));
  // F10 opens the first menu of the bar, as on every desktop.
  if (bar_) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), top_);
    QObject::connect(f10, &QShortcut::activated, top_, [this] {
      for (QAction* a : bar_->actions()) {
        if (a->isVisible() && a->isEnabled()) {
          bar_->setActiveAction(a);
          return;
        }
      }
    });
  }
}

QtWindow::~QtWindow() { delete top_; }

void QtWindow::buildControls(Control& parent, QWidget* into, std::vector<const Control*>* made) {
  // Children come bottom first, so each new widget lands above its elder
  // siblings. A hidden control gets its widget when it is first shown: most
  // of a window's panels wait for a visit that may never come.
  for (Control* c : parent.children()) {
    if (!c->visible() || widgets_.count(c)) continue;
    QWidget* w = createWidget(pf_, *c, into, scale_);
    if (!w) continue;
    widgets_[c] = w;
    if (made) made->push_back(c);
    w->raise();
    buildControls(*c, w, made);
  }
}

void QtWindow::buildShown(Control& c) {
  Control* parent = c.parent() ? c.parent() : &model_;
  QWidget* into = client_;
  if (parent != &model_) {
    auto it = widgets_.find(parent);
    if (it == widgets_.end()) return;  // made with its parent, when that shows
    into = it->second;
  }
  std::vector<const Control*> made;
  buildControls(*parent, into, &made);
  if (made.empty()) return;
  for (const Control* m : made) refit(*m);
  restack(*parent);
  // A control given the focus while it was hidden takes it now it shows.
  if (Control* f = model_.focus(); f && std::find(made.begin(), made.end(), f) != made.end()) applyFocus();
}

void QtWindow::applyFocus() {
  Control* f = model_.focus();
  if (f && keys::takesTyping(*f)) {
    if (auto it = widgets_.find(f); it != widgets_.end()) {
      QWidget* w = it->second;
      auto* line = qobject_cast<QLineEdit*>(w);
      if (!w->hasFocus()) {
        w->setFocus(Qt::OtherFocusReason);
        if (line && !f->selected()) line->end(false);
      }
      if (line && f->selected()) line->selectAll();
    }
  } else {
    // The keys go to the window now, and from it to the game; the menu bar
    // too gives the focus back, unless one of its menus is open.
    if (QWidget* now = QApplication::focusWidget();
        now && (client_->isAncestorOf(now) || (now == bar_ && !QApplication::activePopupWidget()))) {
      top_->setFocus(Qt::OtherFocusReason);
    }
    if (auto it = f ? widgets_.find(f) : widgets_.end(); it != widgets_.end()) announceFocus(it->second);
  }
  scheduleMark();
}

void QtWindow::scheduleMark() {
  if (markPending_) return;
  markPending_ = true;
  QTimer::singleShot(0, top_, [this] { placeMark(); });
}

void QtWindow::placeMark() {
  markPending_ = false;
  Control* f = model_.focus();
  const auto it = f ? widgets_.find(f) : widgets_.end();
  if (!f || keys::takesTyping(*f) || it == widgets_.end() || !it->second->isVisible() || !reachable(*f)) {
    mark_->hide();
    return;
  }
  const QRect r(it->second->mapTo(client_, QPoint(0, 0)), it->second->size());
  mark_->setGeometry(r.adjusted(-3, -3, 3, 3));
  mark_->raise();
  mark_->show();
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
    // An item the game gives a tooltip shows it at once when pointed at (or
    // reached by the keys), under the menu, so that it hides none of the
    // other items; a submenu opening takes it away.
    QObject::connect(menu, &QMenu::hovered, menu, [menu](QAction* hovered) {
      // Shown once the menu has settled where it pops up.
      QTimer::singleShot(0, menu, [menu, a = QPointer<QAction>(hovered)] {
        if (!a || !menu->isVisible() || menu->activeAction() != a) return;
        const int indent = menu->actionGeometry(a).height() / 2;
        showTip(menu->mapToGlobal(QPoint(indent, menu->height() + 2)), a->property(kModelTip).toString(), menu);
      });
    });
    for (Control* k : item.children())
      if (k->kind() == Kind::Menu) addMenuItem(*k, menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, &item] {
      QToolTip::hideText();
      pf_.dispatch([&item] { input::openMenu(item); });
    });
    action = menu->menuAction();
  } else {
    action = new QAction(container);
    QObject::connect(action, &QAction::triggered, action, [this, &item, action] {
      pf_.dispatch([&item] { input::click(item); });
      // Qt flips a checkable item by itself; the check mark is the game's to set.
      if (!pf_.ended()) applyAction(item, action, DirtyChecked);
    });
  }
  action->setObjectName(qs(item.name()));
  container->addAction(action);
  actions_[&item] = action;
  applyAction(item, action, kAllProperties);
}

void QtWindow::relabel(const Control* parent) {
  // Mnemonics are the front end's: each caption gets an Alt+letter unique in
  // its menu; on the bar the shown menus choose before the hidden ones.
  std::vector<Control*> items;
  if (parent) {
    for (Control* k : parent->children())
      if (k->kind() == Kind::Menu) items.push_back(k);
  } else {
    items = model_.menuBar();
  }
  QStringList captions;
  std::vector<bool> visible;
  for (const Control* c : items) {
    captions << qs(c->shownCaption());
    if (!parent) visible.push_back(c->visible());
  }
  const QStringList shown = withMnemonics(captions, visible);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // An item's own key is shown beside it; the game, not the toolkit, answers it.
    const QString key = items[i]->shortcut().empty() ? QString() : QLatin1Char('\t') + qs(items[i]->shortcut());
    if (auto it = actions_.find(items[i]); it != actions_.end()) it->second->setText(shown[static_cast<int>(i)] + key);
  }
}

void QtWindow::applyAction(Control& c, QAction* a, std::uint32_t what) {
  if ((what & (DirtyCaption | DirtyMisc)) || (!c.parent() && (what & DirtyVisible))) relabel(c.parent());
  if (what & DirtyEnabled) a->setEnabled(c.enabled());
  if (what & DirtyChecked) {
    a->setCheckable(c.checked());
    a->setChecked(c.checked());
  }
  if (what & DirtyMisc) {
    a->setToolTip(qt::plainTip(c.shownTooltip()));
    a->setProperty(kModelTip, qs(c.shownTooltip()));  // Qt's tooltip falls back on the caption; shown as plain text
  }
  if (what & DirtyVisible) a->setVisible(c.visible());
}

void QtWindow::applyWindow(std::uint32_t what) {
  if (what & DirtyCaption) top_->setWindowTitle(qs(model_.shownCaption()));
  if (what & DirtyGeometry) {
    top_->move(px(model_.x()), px(model_.y()));
    stage_->setMinimumSize(scaled(baseSize(), kSmallestScale));
    fitScene();
  }
  if (what & DirtyColors) {
    // The window's colour fills the stage too, round a scene that cannot fill it.
    for (QWidget* area : {stage_, client_}) {
      area->setAutoFillBackground(model_.backColor().has_value());
      if (const auto& back = model_.backColor()) {
        QPalette pal = area->palette();
        pal.setColor(QPalette::Window, QColor(back->r, back->g, back->b));
        area->setPalette(pal);
      }
    }
  }
  if (what & DirtyMisc) {
    top_->setWindowIcon(pf_.windowIcon(model_.picture()));
  }
  if (what & DirtyEnabled) top_->setEnabled(model_.enabled());
  if (what & DirtyVisible) {
    if (model_.visible()) {
      top_->show();
      top_->raise();
      top_->activateWindow();
    } else {
      hide();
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
  if (what & DirtyFocus) applyFocus();
  else if (const Control* f = model_.focus(); f && !keys::takesTyping(*f)) scheduleMark();
  if (&c == &model_) {
    applyWindow(what);
    return;
  }
  if (auto it = actions_.find(&c); it != actions_.end()) {
    applyAction(c, it->second, what);
    return;
  }
  if (auto it = widgets_.find(&c); it != widgets_.end()) {
    applyToWidget(pf_, c, it->second, what, scale_);
    if (what & (DirtyGeometry | DirtyFont | DirtyCaption | DirtyVisible)) refit(c);
  } else if ((what & DirtyVisible) && c.visible()) {
    buildShown(c);
  }
}

void QtWindow::hide() {
  if (top_->isVisible()) {
    pf_.rememberScale(model_.name(), scale_);
    pf_.rememberPlace(model_.name(), top_->geometry().topLeft(), QPoint(px(model_.x()), px(model_.y())));
  }
  top_->hide();
}

QSize QtWindow::baseSize() const { return QSize(px(model_.width()), px(model_.height())); }

void QtWindow::fitScene() {
  const QSize base = baseSize();
  if (base.isEmpty()) return;
  const QSize room = stage_->size();
  double scale = std::min(room.width() / static_cast<double>(base.width()),
                          room.height() / static_cast<double>(base.height()));
  if (std::abs(scale - 1.0) < kSnap) scale = 1.0;
  scale = std::max(scale, kSmallestScale);
  rescale(scale);
  const QSize scene = scale == 1.0 ? base : scaled(base, scale);
  client_->setGeometry(QRect(QPoint(std::max(0, (room.width() - scene.width()) / 2),
                                    std::max(0, (room.height() - scene.height()) / 2)),
                             scene));
}

void QtWindow::rescale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (const auto& [c, w] : widgets_)
    applyToWidget(pf_, *const_cast<Control*>(c), w, DirtyGeometry | DirtyFont, scale_);
  refitAll();
  scheduleMark();
}

const Control* QtWindow::containerOf(const Control& c) const {
  if (&c == &model_) return nullptr;
  return c.parent() ? c.parent() : &model_;
}

int QtWindow::growthOf(const Control* c) const {
  auto it = growth_.find(c);
  return it == growth_.end() ? 0 : it->second;
}

int QtWindow::measure(const Control& c) {
  auto it = widgets_.find(&c);
  auto* label = it == widgets_.end() ? nullptr : qobject_cast<QLabel*>(it->second);
  if (!label || !c.visible()) return 0;
  const QFontMetrics fm(label->font());
  const int room = std::max(1, label->contentsRect().width());
  const QString text = breakableText(qs(c.shownCaption()), fm, room);
  if (label->text() != text) label->setText(text);
  // A text on one line never moves anything.
  if (!text.contains(QLatin1Char('\n')) && fm.horizontalAdvance(text) <= room) return 0;
  const int height = scaledRect(c.x(), c.y(), c.width(), c.height(), scale_).height();
  return std::max(0, label->heightForWidth(label->width()) - height);
}

void QtWindow::refit(const Control& c) {
  bool up;
  if (c.kind() == Kind::Label) {
    const int before = growthOf(&c);
    const int now = measure(c);
    if (now) growth_[&c] = now;
    else growth_.erase(&c);
    up = before || now;
  } else {
    up = growthOf(&c) != 0;  // its widget was just given its modelled size again
  }
  for (const Control* p = containerOf(c); p && (up || moved_.count(p)); p = containerOf(*p)) {
    const int before = growthOf(p);
    flow(*p);
    up = before != growthOf(p) || growthOf(p) != 0;
  }
}

void QtWindow::refitAll() {
  growth_.clear();
  moved_.clear();
  for (const Control* c : model_.all()) {
    if (c->kind() != Kind::Label) continue;
    if (const int g = measure(*c)) growth_[c] = g;
  }
  // Inner containers first: a container's growth is known before its own container lays it out.
  const auto& all = model_.all();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (!(*it)->children().empty() && widgets_.count(*it)) flow(**it);
  flow(model_);
}

void QtWindow::flow(const Control& parent) {
  struct Item {
    QWidget* widget;
    QRect base;  // where the model puts it
    int grow;
    int shift = 0;
  };
  std::vector<Item> items;
  bool any = false;
  for (const Control* k : parent.children()) {
    auto it = widgets_.find(k);
    if (it == widgets_.end() || !k->visible()) continue;
    items.push_back({it->second, scaledRect(k->x(), k->y(), k->width(), k->height(), scale_), growthOf(k)});
    any = any || items.back().grow;
  }
  if (!any && !moved_.count(&parent)) return;
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.base.top() < b.base.top(); });
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item& below = items[i];
    for (std::size_t j = 0; j < i; ++j) {
      const Item& above = items[j];
      const int down = above.shift + above.grow;
      const int end = above.base.top() + above.base.height();
      if (down <= 0 || end > below.base.top()) continue;
      if (above.base.right() < below.base.left() || below.base.right() < above.base.left()) continue;
      // The space between them is used up first, but for a thin seam.
      const int gap = below.base.top() - end;
      const int spare = std::max(0, gap - std::min(gap, px(60)));
      below.shift = std::max(below.shift, down - spare);
    }
  }
  int baseBottom = 0, bottom = 0;
  bool moved = false;
  for (const Item& item : items) {
    QRect r = item.base.translated(0, item.shift);
    r.setHeight(item.base.height() + item.grow);
    if (item.widget->geometry() != r) item.widget->setGeometry(r);
    moved = moved || item.shift || item.grow;
    baseBottom = std::max(baseBottom, item.base.top() + item.base.height());
    bottom = std::max(bottom, r.top() + r.height());
  }
  if (moved) moved_.insert(&parent);
  else moved_.erase(&parent);
  // The window's own scene keeps its size; a container grows with what it holds.
  if (&parent == &model_) return;
  if (bottom > baseBottom) growth_[&parent] = bottom - baseBottom;
  else growth_.erase(&parent);
}

}  // namespace fumac::qt
