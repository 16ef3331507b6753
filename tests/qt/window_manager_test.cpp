// The game's windows under a real window manager (run by
// window-manager-test.sh on its own X display with openbox): a window that
// is hidden and made again, as on every train journey, comes back with its
// client area exactly where the player left it, frame or no frame; and keys
// pressed on the X server reach the game, menus used by keys or not.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "platform/input.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"
#include "tests/qt/player_hands.h"
#include "tests/qt/qt_game.h"
#include "tests/qt/qt_test_main.h"

namespace {

using namespace fumac;
using namespace fumac::hands;

// What the X server says of a window: whether it is viewable and where the
// top-left corner of its client area lies on the screen.
struct XPlace {
  bool viewable = false;
  QPoint at;
  bool operator==(const XPlace&) const = default;
};

std::optional<XPlace> xPlace(QWidget* top) {
  QProcess info;
  info.start("xwininfo", {"-id", QString::number(top->winId())});
  if (!info.waitForFinished(5000) || info.exitCode() != 0) return std::nullopt;
  const QString out = QString::fromUtf8(info.readAllStandardOutput());
  const auto number = [&](const char* label) {
    const auto m = QRegularExpression(QString("%1:\\s*(-?\\d+)").arg(label)).match(out);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  };
  XPlace p;
  p.viewable = out.contains("IsViewable");
  p.at = QPoint(number("Absolute upper-left X"), number("Absolute upper-left Y"));
  return p;
}

// Waits until the window is on screen, framed by the window manager and no
// longer moving; gives where its client area then lies.
std::optional<QPoint> settledPlace(const char* name) {
  std::optional<XPlace> last;
  int same = 0;
  const bool settled = waitFor([&] {
    QWidget* top = topLevel(name);
    if (!top || !top->isVisible()) return false;
    const auto now = xPlace(top);
    if (!now || !now->viewable) return false;
    same = last && *last == *now ? same + 1 : 0;
    last = now;
    QThread::msleep(40);
    return same >= 3;
  });
  if (!settled) return std::nullopt;
  return last->at;
}

QAction* menuAction(const char* window, const char* name) {
  QWidget* top = topLevel(window);
  if (!top) return nullptr;
  for (QAction* a : top->findChildren<QAction*>())
    if (a->objectName() == QString::fromUtf8(name)) return a;
  return nullptr;
}

// The player drags a window somewhere else with the window manager.
void dragTo(const char* window, QPoint to) {
  QProcess::execute("xdotool", {"windowmove", "--sync", QString::number(topLevel(window)->winId()),
                                QString::number(to.x()), QString::number(to.y())});
}

TEST(WindowManager, TrainJourneysLeaveBothWindowsWherePlayerLeftThem) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  game.start();
  fumac::hands::BoxCloser closer;  // every box is read and closed
  fumac::hands::enterTheGame(pf, game);
  ASSERT_TRUE(game.home.visible());
  game.s.penize = 5000;
  game.home["nádraží2"].setVisible(true);  // at the station

  ASSERT_TRUE(settledPlace("Form2"));
  dragTo("Form2", QPoint(140, 90));
  const auto mainAt = settledPlace("Form2");
  ASSERT_TRUE(mainAt);
  std::optional<QPoint> secondAt;
  for (int trip = 1; trip <= 5; ++trip) {
    SCOPED_TRACE(trip);
    QAction* go = menuAction("Form2", "odjetdošluknova");
    ASSERT_TRUE(go);
    go->trigger();
    ASSERT_TRUE(waitFor([] { return topLevel("Form2") == nullptr && topLevel("hra2"); }));
    auto second = settledPlace("hra2");
    ASSERT_TRUE(second);
    if (!secondAt) {
      dragTo("hra2", QPoint(210, 130));
      secondAt = settledPlace("hra2");
      ASSERT_TRUE(secondAt);
    } else {
      EXPECT_EQ(*second, *secondAt) << "second town window at " << second->x() << "," << second->y();
    }

    QAction* back = menuAction("hra2", "jetdorumburku");
    ASSERT_TRUE(back);
    back->trigger();
    ASSERT_TRUE(waitFor([] { return topLevel("Form2") && topLevel("hra2") == nullptr; }));
    const auto main = settledPlace("Form2");
    ASSERT_TRUE(main);
    EXPECT_EQ(*main, *mainAt) << "main window at " << main->x() << "," << main->y();
  }
}

// Whether all of a window, frame included, lies on its screen's free area.
bool wholeOnScreen(const char* name) {
  QWidget* top = topLevel(name);
  if (!top || !top->screen()) return false;
  const QRect room = top->screen()->availableGeometry();
  const QRect frame = top->frameGeometry();
  EXPECT_TRUE(room.contains(frame)) << name << " at " << frame.x() << "," << frame.y() << " " << frame.width()
                                    << "x" << frame.height() << " on " << room.width() << "x" << room.height();
  return room.contains(frame);
}

// Run at twice the size (QT_SCALE_FACTOR=2, by the window_manager_200 test):
// the windows open wholly on the screen, the main one shrunk to fit it, and
// that shrink is not kept as the zoom the player chose.
TEST(WindowManagerAt200, WindowsOpenOnTheScreenAndTheShrinkIsNotKept) {
  if (qgetenv("QT_SCALE_FACTOR") != "2") GTEST_SKIP() << "for a run at 200 %";
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  game.start();
  ASSERT_TRUE(settledPlace("Uvod"));
  EXPECT_TRUE(wholeOnScreen("Uvod"));
  fumac::hands::BoxCloser closer;
  fumac::hands::enterTheGame(pf, game);
  ASSERT_TRUE(settledPlace("Form2"));
  EXPECT_TRUE(wholeOnScreen("Form2"));
  pf.dispatch([&] { game.home.setVisible(false); });
  EXPECT_EQ(pf.rememberedScale("Form2"), 1.0) << "the shrink made to fit was kept";
}

// Keys as the X server sends them to the active window.
void xkeys(const QStringList& keys) {
  for (const QString& k : keys) {
    QProcess::execute("xdotool", {"key", "--clearmodifiers", k});
    // Each key handled before the next, as a player's are.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    QThread::msleep(150);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  }
}

// A game entered, its main window framed and settled and the one the X
// server sends the keys to; every box is read and closed.
class WindowManagerKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(q.dir.isValid());
    q.game.start();
    fumac::hands::enterTheGame(q.pf, q.game);
    ASSERT_TRUE(settledPlace("Form2"));
    QProcess::execute("xdotool", {"windowactivate", "--sync", QString::number(topLevel("Form2")->winId())});
    ASSERT_TRUE(waitFor([] { return QApplication::activeWindow() == topLevel("Form2"); }));
  }

  fumac::hands::QtGame q;
  Game& game = q.game;
  std::optional<fumac::hands::BoxCloser> closer{std::in_place};
};

TEST_F(WindowManagerKeys, AfterTheMenusByKeysTheKeysStillReachTheGame) {
  // Into the Rock Club and to the dealer by the menus' letters.
  xkeys({"alt+k", "Return"});
  ASSERT_TRUE(waitFor([&] { return game.home["Rockclub2"].visible(); }));
  xkeys({"alt+r", "Return"});
  ASSERT_TRUE(waitFor([&] { return game.home["dealer1"].visible(); }));
  // The menu bar gave the keys back: Escape closes his panel.
  xkeys({"Escape"});
  EXPECT_TRUE(waitFor([&] { return !game.home["dealer1"].visible(); }));
}

// Whether the X server shows the window (a minimised one it does not).
bool xViewable(QWidget* w) {
  const auto p = xPlace(w);
  return p && p->viewable;
}

TEST_F(WindowManagerKeys, AMessageBoxMinimisedComesBackWithTheGame) {
  closer.reset();
  bool checked = false;
  QTimer::singleShot(100, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_TRUE(box);
    ASSERT_TRUE(waitFor([&] { return xViewable(box); }));
    QProcess::execute("xdotool", {"windowminimize", "--sync", QString::number(box->winId())});
    EXPECT_TRUE(waitFor([&] { return xViewable(box) && xViewable(topLevel("Form2")); }))
        << "the box or the game stays out of sight";
    EXPECT_TRUE(box->isVisible());
    checked = true;
    box->close();
  });
  q.pf.dispatch([&] { game.box(N_("Právě nastal nový den")); });
  EXPECT_TRUE(checked);
}

TEST_F(WindowManagerKeys, AMenuLeftByEscapeLeavesTheNextKeyToTheGame) {
  // A menu opened by its letter or by F10 and left by Escape: the next
  // Escape is the game's again and closes the mirror, as it does when no
  // menu was opened at all (Qt's menu bar would keep it, showing nothing).
  for (const char* opens : {"alt+t", "F10"}) {
    SCOPED_TRACE(opens);
    xkeys({"alt+t", "z"});
    ASSERT_TRUE(waitFor([&] { return game.home["zrcadlo"].visible(); }));
    xkeys({opens});
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    xkeys({"Escape"});
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    xkeys({"Escape"});
    EXPECT_TRUE(waitFor([&] { return !game.home["zrcadlo"].visible(); }));
    // Enter after a menu left by Escape opens no menu either.
    xkeys({opens, "Escape", "Return"});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
  }
  // Alt pressed alone opens nothing and holds no key back.
  xkeys({"alt+t", "z"});
  ASSERT_TRUE(waitFor([&] { return game.home["zrcadlo"].visible(); }));
  xkeys({"alt", "Escape"});
  EXPECT_TRUE(waitFor([&] { return !game.home["zrcadlo"].visible(); }));
}

}  // namespace

int main(int argc, char** argv) { return fumac::hands::runQtTests(argc, argv, "window_manager", 50000); }
