// The front end's layout under the offscreen platform: the scene zooms with
// the window keeping every control where it was relative to the others, and
// menus get keyboard mnemonics without the game's captions changing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QDeadlineTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "platform/qt/qt_mnemonics.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_settings.h"
#include "tests/qt/player_hands.h"
#include "tests/qt/qt_game.h"

namespace {

using namespace fumac;
using hands::topLevel;
using hands::waitFor;

// A small window with a menu bar, a panel holding a field and a label, and
// a picture: enough to see the scene keep its shape.
struct Scene {
  QTemporaryDir dir;
  QtPlatform pf{dir.path().toStdString(), dir.path().toStdString()};
  Window w{"Okno", pf.observerSlot()};

  Scene() {
    w.setCaption("Okno");
    w.geometry(0, 0, 6000, 4500);
    w.menu("hra", "Hra");
    w.menu("hudba", "Hudba", &w["hra"]);
    w.menu("konec", "Konec", &w["hra"]);
    w.menu("kam", "Kam?");
    w.menu("rock", "Rock & Roll", &w["kam"]);
    w.menu("rock2", "Rock Club", &w["kam"]);
    Control& panel = w.add(Kind::Panel, "panel").geometry(600, 450, 3000, 2250);
    w.add(Kind::TextField, "pole", &panel).geometry(300, 300, 2400, 300).font(12, true);
    w.add(Kind::Label, "napis", &panel).geometry(300, 900, 1500, 375).setCaption("Nápis").font(9.75);
    w.add(Kind::Picture, "obrazek").geometry(4000, 600, 1500, 1500);
    w.setVisible(true);
  }
  QWidget* top() { return topLevel("Okno"); }
  QWidget* widget(const char* name) { return top()->findChild<QWidget*>(name); }
  QRect inScene(const char* name) {
    QWidget* client = widget("client");
    QWidget* wd = widget(name);
    return QRect(wd->mapTo(client, QPoint(0, 0)), wd->size());
  }
};

TEST(QtLayout, AtItsOwnSizeEveryControlSitsWhereTheModelPutsIt) {
  Scene s;
  ASSERT_TRUE(s.top());
  EXPECT_EQ(s.widget("client")->size(), QSize(400, 300));
  EXPECT_EQ(s.inScene("panel"), QRect(40, 30, 200, 150));
  EXPECT_EQ(s.inScene("pole"), QRect(60, 50, 160, 20));
  EXPECT_EQ(s.inScene("obrazek"), QRect(267, 40, 100, 100));
  EXPECT_DOUBLE_EQ(s.widget("pole")->font().pointSizeF(), 12.0);
}

TEST(QtLayout, AtOneAndAHalfTheSceneKeepsItsProportions) {
  Scene s;
  QWidget* stage = s.widget("stage");
  ASSERT_TRUE(stage);
  const int chrome = s.top()->height() - stage->height();
  s.top()->resize(600, 450 + chrome);
  QApplication::processEvents();
  ASSERT_EQ(stage->size(), QSize(600, 450));
  EXPECT_EQ(s.widget("client")->geometry(), QRect(0, 0, 600, 450));
  const struct {
    const char* name;
    QRect at100;
  } controls[] = {{"panel", {40, 30, 200, 150}}, {"pole", {60, 50, 160, 20}}, {"napis", {60, 90, 100, 25}},
                  {"obrazek", {267, 40, 100, 100}}};
  for (const auto& c : controls) {
    const QRect r = s.inScene(c.name);
    const QRectF want(c.at100.x() * 1.5, c.at100.y() * 1.5, c.at100.width() * 1.5, c.at100.height() * 1.5);
    EXPECT_NEAR(r.x(), want.x(), 1.0) << c.name;
    EXPECT_NEAR(r.y(), want.y(), 1.0) << c.name;
    EXPECT_NEAR(r.width(), want.width(), 1.0) << c.name;
    EXPECT_NEAR(r.height(), want.height(), 1.0) << c.name;
  }
  EXPECT_DOUBLE_EQ(s.widget("pole")->font().pointSizeF(), 18.0);
  EXPECT_DOUBLE_EQ(s.widget("napis")->font().pointSizeF(), 9.75 * 1.5);

  // A wider window than the scene's shape: the scene is centred at the zoom
  // the height allows; back at the own size everything is exact again.
  s.top()->resize(900, 450 + chrome);
  QApplication::processEvents();
  EXPECT_EQ(s.widget("client")->geometry(), QRect(150, 0, 600, 450));
  s.top()->resize(400, 300 + chrome);
  QApplication::processEvents();
  EXPECT_EQ(s.widget("client")->geometry(), QRect(0, 0, 400, 300));
  EXPECT_EQ(s.inScene("pole"), QRect(60, 50, 160, 20));
}

TEST(QtLayout, TheSceneShrinksWithTheWindowDownToHalfItsOwnSize) {
  Scene s;
  QWidget* stage = s.widget("stage");
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->minimumSize(), QSize(200, 150));
  const int chrome = s.top()->height() - stage->height();
  s.top()->resize(240, 180 + chrome);
  QApplication::processEvents();
  EXPECT_EQ(s.widget("client")->geometry(), QRect(0, 0, 240, 180));
  EXPECT_EQ(s.inScene("pole"), QRect(36, 30, 96, 12));
  EXPECT_DOUBLE_EQ(s.widget("pole")->font().pointSizeF(), 12.0 * 0.6);
  // No smaller than half: the window stops there.
  s.top()->resize(100, 75 + chrome);
  QApplication::processEvents();
  EXPECT_EQ(stage->size(), QSize(200, 150));
  EXPECT_EQ(s.widget("client")->geometry(), QRect(0, 0, 200, 150));
}

TEST(QtLayout, AWindowLargerThanTheScreenOpensSmallEnoughToFitIt) {
  // A scene of 1200 x 900 pixels; the offscreen screen has 800 x 600.
  QTemporaryDir dir;
  QtPlatform pf{dir.path().toStdString(), dir.path().toStdString()};
  Window w{"Velke", pf.observerSlot()};
  w.setCaption("Velké");
  w.geometry(0, 0, 18000, 13500);
  w.menu("hra", "Hra");
  w.add(Kind::TextField, "pole").geometry(1500, 1500, 6000, 450).font(12);
  w.setVisible(true);
  QWidget* top = topLevel("Velke");
  ASSERT_TRUE(top);
  QApplication::processEvents();
  const QRect screen = top->screen()->availableGeometry();
  EXPECT_LE(top->width(), screen.width());
  EXPECT_LE(top->height(), screen.height());
  QWidget* client = top->findChild<QWidget*>("client");
  ASSERT_TRUE(client);
  EXPECT_LT(client->width(), 800);
  EXPECT_GE(client->width(), 600);
  // The scene keeps its shape at the smaller zoom.
  EXPECT_NEAR(client->width() / static_cast<double>(client->height()), 4.0 / 3.0, 0.01);
  EXPECT_LT(top->findChild<QWidget*>("pole")->font().pointSizeF(), 12.0);
}

TEST(QtLayout, TheZoomIsRememberedBetweenRuns) {
  QTemporaryDir store;
  const QString file = store.filePath("fumac.conf");
  {
    Scene s;
    s.pf.rememberWindowsIn(std::make_unique<SettingsFile>(file));
    const int chrome = s.top()->height() - s.widget("stage")->height();
    s.top()->resize(800, 600 + chrome);
    QApplication::processEvents();
    s.w.setVisible(false);
  }
  QtPlatform pf(store.path().toStdString(), store.path().toStdString());
  pf.rememberWindowsIn(std::make_unique<SettingsFile>(file));
  EXPECT_DOUBLE_EQ(pf.rememberedScale("Okno"), 2.0);
  EXPECT_DOUBLE_EQ(pf.rememberedScale("Jine"), 1.0);
}

// The settings are a convenience: whatever stands in the file's place, the
// game goes on at once, without them if need be, and never writes through a
// link to somewhere else.
TEST(QtLayout, SettingsAreReadOnlyFromAPlainFileUnderALockFreeAtOnce) {
  QTemporaryDir store;
  const QString file = store.filePath("fumac.conf");
  const QByteArray kept = "[windows]\nOkno\\zoom=3\n";
  auto writeFile = [](const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  };
  auto readFile = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
  };
  {  // what earlier versions wrote is read
    QSettings old(file, QSettings::IniFormat);
    old.setValue("windows/Okno/zoom", 1.5);
  }
  EXPECT_EQ(SettingsFile(file).number("windows/Okno/zoom"), 1.5);
  QFile::remove(file);

  enum Case { Fifo, LockFolder, ForeignLock, Huge };
  for (Case c : {Fifo, LockFolder, ForeignLock, Huge}) {
    SCOPED_TRACE(int(c));
    QFile::remove(file);
    QDir(file + ".lock").removeRecursively();
    QFile::remove(file + ".lock");
    if (c == Fifo) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    } else {
      writeFile(file, c == Huge ? QByteArray(200 * 1024, ';') : kept);
    }
    if (c == LockFolder) {
      ASSERT_TRUE(QDir().mkpath(file + ".lock"));
    }
    if (c == ForeignLock) writeFile(file + ".lock", "4242\nfumac\nsome-other-machine\n");
    const QByteArray before = c == Fifo ? QByteArray() : readFile(file);
    SettingsFile settings(file);
    EXPECT_FALSE(settings.number("windows/Okno/zoom").has_value());
    settings.setNumber("windows/Okno/zoom", 2);
    settings.save();
    if (c == Fifo) {
      EXPECT_FALSE(QFileInfo(file).isFile());
    } else {
      EXPECT_EQ(readFile(file), before);
    }
  }

  // A link in the file's place: read through, and replaced by the file itself.
  QFile::remove(file);
  QDir(file + ".lock").removeRecursively();
  QFile::remove(file + ".lock");
  const QString target = store.filePath("elsewhere");
  writeFile(target, kept);
  ASSERT_TRUE(QFile::link(target, file));
  {
    SettingsFile settings(file);
    EXPECT_EQ(settings.number("windows/Okno/zoom"), 3.0);
    settings.setNumber("windows/Okno/zoom", 2);
    settings.save();
  }
  EXPECT_FALSE(QFileInfo(file).isSymLink());
  EXPECT_EQ(readFile(target), kept);
  EXPECT_EQ(SettingsFile(file).number("windows/Okno/zoom"), 2.0);
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("windows/Okno/zoom").toDouble(), 2.0);
}

// The widget Tab goes to from a field, as the player presses it there.
QWidget* nextTab(Scene& s, const char* from) {
  s.w[from].takeFocus(false);
  QApplication::processEvents();
  hands::key(s.widget(from), Qt::Key_Tab, "\t");
  const Control* now = s.w.focus();
  return now ? s.widget(now->name().c_str()) : nullptr;
}

TEST(QtLayout, AHiddenWindowIsMadeAgainAsTheModelNowIsAtTheZoomThePlayerLeftIt) {
  Scene s;
  const int chrome = s.top()->height() - s.widget("stage")->height();
  s.top()->resize(600, 450 + chrome);
  QApplication::processEvents();
  s.w.setVisible(false);
  ASSERT_TRUE(waitFor([&] { return s.top() == nullptr; }));

  // Changed while nobody could see it: a caption, and two panels, the first
  // of them hidden.
  s.w["napis"].setCaption("Jiný nápis");
  Control& late = s.w.add(Kind::Panel, "pozdni").geometry(300, 300, 1500, 1500).setVisible(false);
  s.w.add(Kind::TextField, "pole2", &late).geometry(150, 150, 900, 300);
  Control& last = s.w.add(Kind::Panel, "posledni").geometry(4000, 3000, 1500, 1200);
  s.w.add(Kind::TextField, "pole3", &last).geometry(150, 150, 900, 300);
  s.w.setVisible(true);
  ASSERT_TRUE(s.top());
  QApplication::processEvents();
  EXPECT_EQ(s.widget("client")->size(), QSize(600, 450));
  EXPECT_EQ(qobject_cast<QLabel*>(s.widget("napis"))->text(), QString::fromUtf8("Jiný nápis"));
  EXPECT_EQ(s.widget("pozdni"), nullptr);

  // Shown at last, the panel lands in the model's order, above the elder
  // panel it overlaps, and Tab reaches its field in its place on screen:
  // above the first panel's field, before the last one's.
  late.setVisible(true);
  ASSERT_TRUE(s.widget("pozdni") && s.widget("pole2"));
  EXPECT_EQ(s.inScene("pole2"), QRect(45, 45, 90, 30));
  const QWidgetList order = s.widget("client")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  EXPECT_GT(order.indexOf(s.widget("pozdni")), order.indexOf(s.widget("panel")));
  EXPECT_LT(order.indexOf(s.widget("pozdni")), order.indexOf(s.widget("posledni")));
  EXPECT_EQ(nextTab(s, "pole2"), s.widget("pole"));
  EXPECT_EQ(nextTab(s, "pole"), s.widget("pole3"));
  EXPECT_EQ(QApplication::focusWidget(), s.widget("pole3"));
}

// The mirror's name field is narrower than the longest name the intro takes:
// the wheel scrolls the name through it to its last letter and back, and the
// mirror's refresh leaves it where the player scrolled it.
TEST(QtLayout, TheMirrorShowsALongNameWholeByScrolling) {
  hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Ok)->click();
  });
  boxes.start(5);
  game.start();
  const QString name = QString::fromUtf8("Bohuslav Přemysl Šťastný z Tábora");
  ASSERT_EQ(name.size(), 33);
  hands::enterTheGame(pf, game, "Bohuslav Přemysl Šťastný z Tábor", "15");
  ASSERT_TRUE(waitFor([&] { return game.home.visible(); }));
  pf.dispatch([&] { input::click(game.home["pohleddozrcadla"]); });
  ASSERT_TRUE(waitFor([&] { return game.home["zrcadlo"].visible(); }));
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  auto* field = main->findChild<QLineEdit*>("named");
  ASSERT_TRUE(field);
  const QString shown = field->text();
  ASSERT_EQ(shown, name.left(32));
  const QFontMetrics fm(field->font());
  // The text's room: the field less its frame and 2 px inner margins.
  const int room = field->contentsRect().width() - 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 5;
  ASSERT_GT(fm.horizontalAdvance(shown), room) << "the name fits; the test needs a longer one";

  // The first letter in sight, at the field's left edge.
  const auto startsAt = [&](int from) {
    return std::abs(field->cursorPositionAt(QPoint(field->contentsRect().left() + 3, field->height() / 2)) - from) <= 1;
  };
  const auto wheel = [&](int notches) {
    QWheelEvent e(QPointF(10, 10), field->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120 * notches),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &e);
  };
  EXPECT_TRUE(startsAt(0));
  // The first letter from which the rest is in sight whole.
  int last = 0;
  while (fm.horizontalAdvance(shown.mid(last)) > room) ++last;
  int from = 0;
  while (from < last) {
    wheel(1);
    from = std::min(from + 3, last);
    ASSERT_TRUE(waitFor([&] { return startsAt(from); })) << "after a notch the name shows from letter " << from;
  }
  wheel(1);  // no further than the end
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_TRUE(startsAt(last));
  // The mirror refreshes while it is open; the name stays scrolled.
  const QDeadlineTimer later(50);
  waitFor([&] { return later.hasExpired(); });
  EXPECT_TRUE(startsAt(from));
  if (const char* shot = std::getenv("FUMAC_SCREENSHOT")) main->grab().save(QString::fromUtf8(shot));
  wheel(-100);
  EXPECT_TRUE(waitFor([&] { return startsAt(0); }));
  // A new name shows from its start.
  wheel(2);
  game.s.jmeno.setText("Jan");
  ASSERT_TRUE(waitFor([&] { return field->text() == QStringLiteral("Jan"); }));
  EXPECT_EQ(field->cursorPosition(), 0);
}

TEST(QtPictures, ADrawingIsSharedWhileShownAndLetGoOfWithItsLastBox) {
  QTemporaryDir dir;
  const QString file = dir.filePath("kruh.svg");
  {
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
              "<circle cx='5' cy='5' r='4' fill='red'/></svg>");
  }
  std::weak_ptr<QSvgRenderer> first;
  {
    const auto a = qt::svgRenderer(file);
    const auto b = qt::svgRenderer(file);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    first = a;
  }
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(qt::svgRenderer(file));  // read again when it comes back
  EXPECT_FALSE(qt::svgRenderer(dir.filePath("neni.svg")));
}

TEST(QtMnemonics, EveryMenuGetsAFreeLetterAndTheModelKeepsItsCaptions) {
  Scene s;
  auto* bar = s.top()->findChild<QMenuBar*>();
  ASSERT_TRUE(bar);
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, QStringList({"&Hra", "&Kam?"}));
  auto* kam = s.top()->findChild<QMenu*>("kam");
  ASSERT_TRUE(kam);
  QStringList items;
  for (QAction* a : kam->actions()) items << a->text();
  // A literal '&' is doubled; the second "Rock" takes the next free word start.
  EXPECT_EQ(items, QStringList({"&Rock && Roll", "Rock &Club"}));
  EXPECT_EQ(s.w["rock"].caption(), "Rock & Roll");

  // A renamed item gets a letter again, still unique in its menu.
  s.w["konec"].setCaption("Hudba 2");
  QStringList hra;
  for (QAction* a : s.top()->findChild<QMenu*>("hra")->actions()) hra << a->text();
  EXPECT_EQ(hra, QStringList({"&Hudba", "Hudba &2"}));
  EXPECT_EQ(s.w["konec"].caption(), "Hudba 2");
}

TEST(QtMnemonics, LettersWithoutAFreeAsciiLetterStayUnmarked) {
  EXPECT_EQ(qt::withMnemonics({"Čas", "Ab", "ab", "ba", "Ž", "Pozice1", "Pozice2"}),
            QStringList({"Č&as", "A&b", "ab", "ba", "Ž", "&Pozice1", "Pozice&2"}));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
