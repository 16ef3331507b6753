// What the player is shown can be read whole: a long tooltip is wrapped and
// kept on the screen, a dialogue text grows its label whatever name the
// player chose, and a message box opened over another is not hidden by it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"
#include "tests/qt/player_hands.h"
#include "tests/qt/qt_game.h"
#include "tests/qt/qt_test_main.h"

namespace {

using namespace fumac;
using namespace fumac::hands;

QWidget* shownTip() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "qtooltip_label" && w->isVisible()) return w;
  return nullptr;
}

// A field at the screen's right edge, its tip long: the tip comes up in
// lines of a reading width, all of it inside the screen, its text as given.
TEST(QtReadable, ALongTooltipIsWrappedAndKeptOnTheScreen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPlatform pf(dir.path().toStdString(), dir.path().toStdString());
  Window w("Tipy", pf.observerSlot());
  w.geometry(0, 0, 6000, 2000);
  const std::string tips[] = {
      "Zadej číslo, potom si ho dvojklikem hodíš do hlavního okna a dáš \"zavolej\", a když ho nenajdeš, "
      "zkus to znovu zítra",
      "<b>Petr</b> & <img src=\"x.png\"> Pavel",
  };
  Control& field = w.add(Kind::TextField, "pole").geometry(4200, 300, 1700, 300);
  w.setVisible(true);
  QWidget* top = topLevel("Tipy");
  ASSERT_TRUE(top);
  const QRect screen = top->screen()->availableGeometry();
  top->move(screen.right() - top->frameGeometry().width() + 1, screen.top() + 40);
  QWidget* pole = top->findChild<QWidget*>("pole");
  ASSERT_TRUE(pole);
  for (const std::string& text : tips) {
    SCOPED_TRACE(text);
    field.setTooltip(text);
    const QPoint at(pole->width() - 2, pole->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, pole->mapToGlobal(at));
    QApplication::sendEvent(pole, &help);
    QWidget* tip = nullptr;
    ASSERT_TRUE(waitFor([&] { return (tip = shownTip()) != nullptr; }));
    EXPECT_TRUE(screen.contains(tip->geometry())) << tip->geometry().x() << "," << tip->geometry().y() << " "
                                                  << tip->width() << "x" << tip->height();
    auto* label = qobject_cast<QLabel*>(tip);
    ASSERT_TRUE(label);
    QTextDocument shown;
    shown.setHtml(label->text());
    EXPECT_EQ(shown.toPlainText().replace(QChar::LineSeparator, ' ').replace('\n', ' ').toStdString(), text);
    if (text.size() > 80) {
      EXPECT_LE(tip->width(), screen.width() / 2);
      EXPECT_GE(tip->height(), 2 * tip->fontMetrics().lineSpacing());
    }
  }
}

// Every text of a phone call lies whole inside its label, the labels clear
// of each other and inside the call's panel, for the names a player may
// give (the intro takes up to 32 letters), at every size the replies take.
TEST(QtReadable, EveryTextOfAPhoneCallShowsWholeWhateverThePlayersName) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  game.start();
  fumac::hands::BoxCloser closer;  // every box is read and closed
  fumac::hands::enterTheGame(pf, game);
  ASSERT_TRUE(game.home.visible());
  game.s.telefon = 1;
  game.s.cislodealera.setText("12345");
  game.s.cislobigdaddyho.setText("54321");
  Window& w = game.home;
  // The rule tick offers the phone in the menu once the player has one.
  ASSERT_TRUE(waitFor([&] { return w["použijtelefon"].shownOnScreen() && w["použijtelefon"].enabledOnScreen(); }));
  pf.dispatch([&] { input::click(w["použijtelefon"]); });
  ASSERT_TRUE(w["mobil"].visible());
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);

  auto expectWhole = [&](const char* when) {
    SCOPED_TRACE(when);
    QWidget* panel = main->findChild<QWidget*>("telefonování");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_TRUE(panel->parentWidget()->rect().contains(panel->geometry()));
    std::vector<QLabel*> shown;
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (!label->isVisible()) continue;
      const QRect room = label->contentsRect();
      const QRect need = label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
      EXPECT_LE(need.width(), room.width()) << label->objectName().toStdString();
      EXPECT_LE(need.height(), room.height()) << label->objectName().toStdString() << ": "
                                              << label->text().toStdString();
      EXPECT_TRUE(panel->rect().contains(label->geometry())) << label->objectName().toStdString();
      for (QLabel* other : shown)
        EXPECT_FALSE(label->geometry().intersects(other->geometry()))
            << label->objectName().toStdString() << " over " << other->objectName().toStdString();
      shown.push_back(label);
    }
  };

  const char* const names[] = {
      "Jaroslav Novotný",
      "Maxmilián Ferdinand Šťastný-Král",  // 32 letters
      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "Wwwwwwwwwwwwwww Wwwwwwwwwwwwwwww",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    w["named"].setCaption(name);
    w["číslo"].setCaption("54321");
    pf.dispatch([&] { input::click(w["zavolej"]); });
    ASSERT_TRUE(w["možnosttel3"].visible());
    expectWhole("as Big Daddy answers");
    pf.dispatch([&] { input::hover(w["telefonování"]); });
    expectWhole("the pointer on the panel");
    pf.dispatch([&] { input::hover(w["možnosttel3"]); });
    expectWhole("the pointer on the introduction");
    pf.dispatch([&] { input::hover(w["možnosttel4"]); });
    expectWhole("the pointer on the apology");
  }
  w["číslo"].setCaption("12345");
  pf.dispatch([&] { input::click(w["zavolej"]); });
  expectWhole("the dealer's news");
  pf.dispatch([&] { input::click(w["možnosttel1"]); });
  expectWhole("the dealer's directions");
}

// A box opened while another is open lies down and to the right of it, on
// the screen: both can be seen, and they are confirmed innermost first.
TEST(QtReadable, ABoxOpenedOverAnotherLeavesItInSight) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPlatform pf(dir.path().toStdString(), dir.path().toStdString());
  Window w("Zpravy", pf.observerSlot());
  w.geometry(0, 0, 6000, 4000);
  Control& first = w.timer("first");
  Control& second = w.timer("second");
  std::vector<std::string> confirmed;
  first.onTick = [&] {
    first.setInterval(0);
    pf.messageBox(Text::verbatim("První zpráva"));
    confirmed.push_back("první");
  };
  second.onTick = [&] {
    if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
    second.setInterval(0);
    pf.messageBox(Text::verbatim("Druhá zpráva"));
    confirmed.push_back("druhá");
  };
  QRect under, over;
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || second.interval() != 0) return;
    if (box->text() == QString::fromUtf8("Druhá zpráva")) {
      over = box->frameGeometry();
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<QMessageBox*>(top);
        if (other && other->isVisible() && other->text() == QString::fromUtf8("První zpráva")) under = other->frameGeometry();
      }
    }
    box->button(QMessageBox::Ok)->click();
  });
  reader.start(10);
  w.setVisible(true);
  first.setInterval(1);
  second.setInterval(1);
  ASSERT_TRUE(waitFor([&] { return confirmed.size() == 2; }));
  EXPECT_EQ(confirmed, (std::vector<std::string>{"druhá", "první"}));
  ASSERT_FALSE(under.isNull());
  EXPECT_GT(over.left(), under.left());
  EXPECT_GT(over.top(), under.top());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(over)) << over.x() << "," << over.y();
}

// Where each tooltip comes up, as it shows (the offscreen screen may take it
// away again at once).
class TipWatch : public QObject {
 public:
  TipWatch() { qApp->installEventFilter(this); }
  ~TipWatch() override { qApp->removeEventFilter(this); }
  std::vector<QRect> shown;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->objectName() == "qtooltip_label")
      shown.push_back(static_cast<QWidget*>(o)->geometry());
    return false;
  }
};

// The slots' menu with the preview of the first slot up: the tip lies clear
// of the menu, so the other slots stay in sight.
TEST(QtReadable, ASlotsPreviewHidesNoneOfTheSlots) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  game.start();
  fumac::hands::BoxCloser closer;
  fumac::hands::enterTheGame(pf, game);
  ASSERT_TRUE(game.home.visible());
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  auto* slotMenu = main->findChild<QMenu*>("saveaload");
  ASSERT_TRUE(slotMenu);
  slotMenu->popup(main->mapToGlobal(QPoint(40, 40)));
  ASSERT_TRUE(waitFor([&] { return slotMenu->isVisible(); }));
  TipWatch tips;
  key(slotMenu, Qt::Key_Down, QString());  // the first slot, reached by the keys
  ASSERT_EQ(slotMenu->activeAction()->objectName(), "pozice1");
  ASSERT_TRUE(waitFor([&] { return !tips.shown.empty(); }));
  EXPECT_FALSE(tips.shown.back().intersects(slotMenu->geometry()))
      << "tip at " << tips.shown.back().y() << ", menu down to " << slotMenu->geometry().bottom();
  slotMenu->close();
}

}  // namespace

int main(int argc, char** argv) { return fumac::hands::runQtTests(argc, argv, "qt_readable", 50000); }
