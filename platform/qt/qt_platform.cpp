#include "platform/qt/qt_platform.h"

#include "platform/after_event.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/process_setup.h"
#include "platform/qt/qt_held_keys.h"
#include "platform/qt/qt_menu_keys.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_window.h"

namespace fumac {

using qt::qs;

QtPlatform::QtPlatform(std::filesystem::path programDir, std::filesystem::path workDir)
    : QtPlatform(GameFolders{false, programDir, programDir, workDir, programDir}) {}

QtPlatform::QtPlatform(const GameFolders& folders)
    : Platform(std::make_unique<TextFiles>(folders.data, folders.work)),
      assetsDir_(folders.assets),
      sound_(folders.work, folders.assets / "sounds", folders.assets / "music", folders.modules),
      heartbeat_(new QTimer(&context_)) {
  observer_ = this;
  clock_.start();
  heartbeat_->setSingleShot(true);
  QObject::connect(heartbeat_, &QTimer::timeout, &context_, [this] { beat(); });
  // Windows are hidden, never closed; only the game decides when it is over.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Menus, message boxes and tooltips in the windows' own lettering: one face
  // for the whole game, and no second font file loaded for them.
  QFont lettering = QApplication::font();
  lettering.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                         QStringLiteral("Helvetica")});
  QApplication::setFont(lettering);
  qt::menusByTheGamesKeys();
  qt::pressOnceWhenHeld();
  // Sound gets ready while the player is still typing a name, so that the
  // first sound of the game starts as fast as every other.
  QTimer::singleShot(kSoundWarmUpMs, &context_, [this] {
    if (!ended()) sound_.warmUp();
  });
}

QtPlatform::~QtPlatform() { shutDown(); }

void QtPlatform::shutDown() {
  sound_.shutdown();
  if (settings_) settings_->save();
  observer_ = nullptr;
  heartbeat_->stop();
  scheduler_.clear();
  windows_.clear();
}

void QtPlatform::languageShown(const std::string& code) {
  if (auto* app = QCoreApplication::instance()) qt::showQtTranslations(*app, code);
  if (settings_) settings_->setText(QStringLiteral("language"), QString::fromStdString(code));
}

void QtPlatform::rememberWindowsIn(std::unique_ptr<SettingsFile> store) { settings_ = std::move(store); }

void QtPlatform::endOnSignals(std::function<void()> orderlyEnd) {
  const int fd = endRequestsOnSignals();
  if (fd < 0) return;
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &context_);
  QObject::connect(notifier, &QSocketNotifier::activated, &context_, [this, notifier, end = std::move(orderlyEnd)] {
    notifier->setEnabled(false);  // the orderly end runs once
    dispatch(end);
  });
}

namespace {
QString scaleKey(const std::string& window) { return QStringLiteral("windows/%1/zoom").arg(qt::qs(window)); }
}  // namespace

double QtPlatform::rememberedScale(const std::string& window) const {
  if (auto it = zooms_.find(window); it != zooms_.end()) return it->second;
  if (!settings_) return 1.0;
  const double scale = settings_->number(scaleKey(window)).value_or(1.0);
  return scale >= 0.5 && scale <= 8.0 ? scale : 1.0;  // a window may be shrunk to half
}

void QtPlatform::rememberScale(const std::string& window, double scale) {
  zooms_[window] = scale;
  if (settings_) settings_->setNumber(scaleKey(window), scale);
}

void QtPlatform::rememberPlace(const std::string& window, QPoint screen, QPoint model) {
  places_[window] = {screen, model};
}

std::optional<QPoint> QtPlatform::rememberedPlace(const std::string& window, QPoint model) const {
  auto it = places_.find(window);
  if (it == places_.end() || it->second.second != model) return std::nullopt;
  return it->second.first;
}

template <class F>
void QtPlatform::guarded(F&& f) {
  if (ended()) return;
  try {
    f();
  } catch (const ProgramEnded&) {
    // The program has ended inside the handler; everything is already shut.
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", tr(N_("Fumač: chyba v obsluze události: {1}"), e.what()).shown().c_str());
  } catch (...) {
    std::fprintf(stderr, "%s\n", Text(N_("Fumač: neznámá chyba v obsluze události")).shown().c_str());
  }
}

void QtPlatform::dispatch(const std::function<void()>& event) {
  guarded([&] { runEvent(event); });
}

QString QtPlatform::pictureFile(const std::string& picture) const {
  if (picture.empty()) return {};
  return qt::pathText(assetsDir_ / "pictures" / std::filesystem::u8path(picture + ".svg"));
}

const QIcon& QtPlatform::windowIcon(const std::string& picture) {
  auto it = icons_.find(picture);
  if (it == icons_.end())
    it = icons_.emplace(picture, qt::pictureIcon(qt::qs(picture), pictureFile(picture))).first;
  return it->second;
}

QWidget* QtPlatform::boxParent() const {
  QWidget* active = QApplication::activeWindow();
  QWidget* firstShown = nullptr;
  for (const auto& [model, w] : windows_) {
    if (!w->top()->isVisible()) continue;
    if (w->top() == active) return active;
    if (!firstShown) firstShown = w->top();
  }
  return firstShown;
}

namespace {

void placeOver(QMessageBox& box, const QWidget& under) {
  box.adjustSize();
  const int step = 2 * box.fontMetrics().height();
  const QRect below = under.frameGeometry();
  QRect r(below.topLeft() + QPoint(step, step), box.size());
  // Where that would leave the screen, it goes up or left of the box instead.
  if (const QScreen* screen = under.screen()) {
    const QRect room = screen->availableGeometry();
    if (r.right() > room.right()) r.moveLeft(below.left() - step);
    if (r.bottom() > room.bottom()) r.moveTop(below.top() - step);
    r.moveLeft(std::max(r.left(), room.left()));
    r.moveTop(std::max(r.top(), room.top()));
  }
  box.move(r.topLeft());
}

// A box minimised all the same (by the window manager's keys or its window
// menu, which take the game's windows down with it) comes straight back,
// and the game's windows with it: the player is never left before windows
// that wait for a box nowhere to be seen.
class BoxStaysUp : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::WindowStateChange || !o->isWidgetType()) return false;
    auto* box = static_cast<QWidget*>(o);
    if (box->isMinimized()) {
      QTimer::singleShot(0, box, [box] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible() && w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
        box->show();
        box->raise();
        box->activateWindow();
      });
    }
    return false;
  }
};

}  // namespace

void QtPlatform::messageBox(const Text& text) {
  if (ended()) throw ProgramEnded{};
  QMessageBox box(QMessageBox::NoIcon, qs(Text(NC_("message box title", "Fumac")).shown()), qs(text.shown()),
                  QMessageBox::Ok, boxParent());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // A title and a close box only: a box minimised out of sight would leave
  // the player before windows that take no input and nothing to confirm.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  BoxStaysUp staysUp;
  box.installEventFilter(&staysUp);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // Room round the text, and wide enough for a window manager to show the
    // title beside its buttons even when the text is a few words.
    const int em = box.fontMetrics().height();
    grid->setContentsMargins(2 * em, 3 * em / 2, 2 * em, em);
    grid->addItem(new QSpacerItem(20 * em, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  // A box opened while another is open lies down and to the right of it:
  // the player sees that there are two to confirm.
  if (!boxes_.empty() && boxes_.back() && boxes_.back()->isVisible()) placeOver(box, *boxes_.back());
  boxes_.push_back(&box);
  // The timers of every window go on firing in the box's own event loop,
  // even when the heartbeat itself waits for this box.
  QTimer beatInBox;
  QObject::connect(&beatInBox, &QTimer::timeout, &context_, [this] { beat(); });
  beatInBox.start(kHeartbeatMs);
  box.exec();
  boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), &box), boxes_.end());
  if (ended()) throw ProgramEnded{};
  if (boxes_.empty() && releaseWaits_) releaseHiddenWindows();
}

void QtPlatform::playSound(const std::string& file) {
  if (!ended()) sound_.play(file);
}

void QtPlatform::playMusic(const std::string& file) {
  if (!ended()) sound_.playMusic(file);
}

void QtPlatform::stopMusic() { sound_.stopMusic(); }

int QtPlatform::secondsSinceMidnight() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

std::string QtPlatform::shortDate() const {
  return qt::utf8(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

QString timeFormatWithSeconds() {
  // The long format carries the seconds but also the time zone ("t"), which
  // a clock in a title bar does without.
  const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  QString out;
  bool quoted = false;
  for (QChar ch : format) {
    if (ch == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && ch == QLatin1Char('t')) continue;
    out += ch;
  }
  out = out.trimmed();
  if (!out.contains(QLatin1Char('s'))) return QStringLiteral("H:mm:ss");
  return out;
}

std::string QtPlatform::timeText() const {
  return qt::utf8(QLocale::system().toString(QTime::currentTime(), timeFormatWithSeconds()));
}

std::string QtPlatform::fileTimeText(const std::filesystem::path& file) const {
  const QFileInfo info(qt::pathText(file));
  if (!info.isFile()) return {};
  const QDateTime written = info.lastModified();
  const QLocale locale = QLocale::system();
  return qt::utf8(locale.toString(written.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                  locale.toString(written.time(), timeFormatWithSeconds()));
}

char QtPlatform::decimalSeparator() const {
  const QString point = QLocale::system().decimalPoint();
  if (point.isEmpty() || point.at(0).unicode() > 0x7f) return '.';
  return static_cast<char>(point.at(0).unicode());
}

std::int64_t QtPlatform::timerNow() const {
  if (scheduler_.running()) return scheduler_.now();
  return std::max<std::int64_t>(scheduler_.now(), clock_.elapsed());
}

void QtPlatform::beat() {
  if (ended()) return;
  const std::int64_t t = clock_.elapsed();
  if (auto next = scheduler_.nextDue(); next && t - *next > kMaxLagMs) scheduler_.dropTicksBefore(t);
  // A run inside a message box gives way as soon as that box is closed, so
  // the handler that opened it goes on at the tick that closed it.
  guarded([&] {
    scheduler_.runUntil(t, [this] { return !boxes_.empty() && (!boxes_.back() || !boxes_.back()->isVisible()); });
  });
  armHeartbeat();
}

void QtPlatform::armHeartbeat() {
  const auto next = scheduler_.nextDue();
  if (ended() || !next) {
    heartbeat_->stop();
    return;
  }
  const int wait = static_cast<int>(std::clamp<std::int64_t>(*next - clock_.elapsed(), kHeartbeatMs, 1 << 30));
  if (!heartbeat_->isActive() || heartbeat_->remainingTime() > wait) heartbeat_->start(wait);
}

void QtPlatform::controlChanged(Control& c, std::uint32_t what) {
  if (c.kind() == Kind::Timer) {
    if ((what & DirtyInterval) && !ended()) {
      scheduler_.intervalChanged(c, timerNow());
      armHeartbeat();
    }
    return;
  }
  Window& w = c.window();
  auto it = windows_.find(&w);
  if (it != windows_.end()) {
    it->second->apply(c, what);
    if (&c == &w && (what & DirtyVisible) && !w.visible()) releaseHiddenWindows();
    return;
  }
  // A window is built when it is first shown, from the model as it is then.
  if (&c == &w && (what & DirtyVisible) && w.visible() && !ended()) {
    auto& made = windows_[&w];
    made = std::make_unique<qt::QtWindow>(*this, w);
    made->apply(w, DirtyVisible);
  }
}

void QtPlatform::releaseHiddenWindows() {
  // Not while a box is open (it may belong to the window), and never from
  // inside the handler that hid it: from the event loop, a moment later.
  if (!boxes_.empty()) {
    releaseWaits_ = true;
    return;
  }
  releaseWaits_ = false;
  QTimer::singleShot(0, &context_, [this] {
    if (ended()) return;
    if (!boxes_.empty()) {
      releaseWaits_ = true;
      return;
    }
    bool released = false;
    for (auto it = windows_.begin(); it != windows_.end();) {
      if (it->first->visible()) {
        ++it;
      } else {
        it = windows_.erase(it);
        released = true;
      }
    }
#ifdef __GLIBC__
    // What the window held goes back to the system, not only to the heap.
    if (released) malloc_trim(0);
#endif
  });
}

void QtPlatform::onEnded() {
  scheduler_.clear();
  heartbeat_->stop();
  sound_.shutdown();
  for (auto& w : windows_) w.second->hide();
  if (settings_) settings_->save();
  // Every open box returns from its loop; its caller then unwinds as well.
  for (auto& box : boxes_)
    if (box) box->done(QMessageBox::Ok);
  QCoreApplication::exit(0);
}

}  // namespace fumac
