// The desktop front end end to end: the player types a name and an age,
// enters the game, looks in the mirror and closes the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/hit_test.h"
#include "tests/qt/player_hands.h"
#include "tests/qt/qt_game.h"
#include "tests/qt/qt_test_main.h"
#include "platform/input.h"
#include "platform/languages.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_platform.h"
#include "characters/dealer.h"
#include "shell/game.h"

namespace {

using namespace fumac;
using namespace fumac::hands;

// Ends the event loop with a failure if the program does not end by itself.
class Watchdog {
 public:
  Watchdog() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      ADD_FAILURE() << "the program did not end";
      QCoreApplication::exit(99);
    });
    timer_.start(20000);
  }

 private:
  QTimer timer_;
};

TEST(QtKeys, KeysTypeTheCharactersTheFiltersExpect) {
  auto typed = [](int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    return qt::typedChar(QKeyEvent(QEvent::KeyPress, code, mods, text));
  };
  EXPECT_EQ(typed(Qt::Key_5, "5"), U'5');
  EXPECT_EQ(typed(Qt::Key_Backspace, "\b"), U'\b');
  EXPECT_EQ(typed(Qt::Key_Return, "\r"), U'\r');
  EXPECT_EQ(typed(Qt::Key_V, "\x16", Qt::ControlModifier), char32_t{22});
  EXPECT_EQ(typed(Qt::Key_Delete, "\x7f"), char32_t{0});
  EXPECT_EQ(typed(Qt::Key_Left, ""), char32_t{0});
  EXPECT_EQ(typed(0x10d, QString::fromUtf8("č")), U'č');
}

TEST(QtFrontEnd, PlayerEntersLooksInTheMirrorAndClosesTheWindow) {
  QTemporaryDir programDir, workDir;
  ASSERT_TRUE(programDir.isValid() && workDir.isValid());
  ASSERT_TRUE(QDir(programDir.path()).mkpath("Data"));
  {
    QFile slotNames(programDir.filePath("Data/loa.dat"));
    ASSERT_TRUE(slotNames.open(QIODevice::WriteOnly));
    slotNames.write("Pozice1\r\nPozice2\r\nPozice3\r\n");
  }

  QtPlatform pf(programDir.path().toStdString(), workDir.path().toStdString());
  Game game(pf);
  game.start();

  QWidget* intro = topLevel("Uvod");
  ASSERT_TRUE(intro && intro->isVisible());
  auto* name = intro->findChild<QLineEdit*>("Text1");
  auto* age = intro->findChild<QLineEdit*>("Text2");
  QWidget* enter = intro->findChild<QWidget*>("Image6");
  ASSERT_TRUE(name && age && enter);

  // Ctrl+V pastes into a field without a filter, but the age field refuses it.
  QGuiApplication::clipboard()->setText("77");
  QLineEdit probe;
  key(&probe, Qt::Key_V, "\x16", Qt::ControlModifier);
  EXPECT_EQ(probe.text(), "77");
  key(age, Qt::Key_V, "\x16", Qt::ControlModifier);
  EXPECT_EQ(age->text(), "");

  // A pasted line break becomes a blank and an emoji stays out, in the widget
  // and in the model alike; a typed emoji is refused too.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("Pe\r\ntr\xF0\x9F\x98\x80"));
  key(name, Qt::Key_V, "\x16", Qt::ControlModifier);
  EXPECT_EQ(name->text(), "Pe tr");
  EXPECT_EQ(game.intro["Text1"].caption(), "Pe tr");
  key(name, 0, QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(name->text(), "Pe tr");
  name->selectAll();
  key(name, Qt::Key_Backspace, "\b");
  EXPECT_EQ(game.intro["Text1"].caption(), "");

  typeText(name, "Petr");
  {
    // Enter in the name field is a click on the entry picture: with no age
    // yet, the game asks for it and the intro stays.
    QString asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      answer.stop();
      asked = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    key(name, Qt::Key_Return, "\r");
    answer.stop();
    EXPECT_EQ(asked, QString::fromUtf8("Vyplňte údaje !!!!!! Jinak se nemůže pokračovat !!!"));
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(name->text(), "Petr");
  }
  typeText(age, "1a5");
  key(age, Qt::Key_Backspace, "\b");
  EXPECT_EQ(name->text(), "Petr");
  EXPECT_EQ(age->text(), "15");
  EXPECT_EQ(game.intro["Text1"].caption(), "Petr");
  EXPECT_EQ(game.intro["Text2"].caption(), "15");

  // The welcome box comes up while the intro is still on screen; close it.
  QString welcome;
  bool introShownUnderBox = false, mainShownUnderBox = true;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    closer.stop();
    welcome = box->text();
    introShownUnderBox = intro->isVisible();
    QWidget* main = topLevel("Form2");
    mainShownUnderBox = main && main->isVisible();
    EXPECT_EQ(box->windowTitle(), "Fumac");
    box->button(QMessageBox::Ok)->click();
  });
  closer.start(10);
  click(enter);
  closer.stop();
  EXPECT_TRUE(welcome.startsWith(QString::fromUtf8("Vítej v této hře!"))) << welcome.toStdString();
  EXPECT_TRUE(introShownUnderBox);
  EXPECT_FALSE(mainShownUnderBox);

  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->isVisible());
  // The hidden intro lets go of its widgets a moment later.
  EXPECT_TRUE(waitFor([] { return topLevel("Uvod") == nullptr; }));
  auto* bar = main->findChild<QMenuBar*>();
  ASSERT_TRUE(bar);
  QStringList shownMenus;
  for (QAction* a : bar->actions())
    if (a->isVisible()) shownMenus << a->text();
  // Each menu carries an Alt+letter of the front end's; the game's captions stay as they are.
  EXPECT_EQ(shownMenus, QStringList({QString::fromUtf8("&Kam půjdeš?"), "&Doma", "&Ty", "&Hra", "&Jazyk"}));
  EXPECT_EQ(game.home["hra"].caption(), "Hra");

  // "Ty" → "Pohled do zrcadla" opens the mirror, which its tick keeps filled.
  auto* ty = main->findChild<QMenu*>("ty");
  ASSERT_TRUE(ty);
  // A panel not yet shown has no widget; it gets one, in its place, when it shows.
  EXPECT_EQ(main->findChild<QWidget*>("zrcadlo"), nullptr);
  ty->popup(bar->mapToGlobal(QPoint(0, bar->height())));
  QAction* look = nullptr;
  for (QAction* a : ty->actions())
    if (a->objectName() == QString::fromUtf8("pohleddozrcadla")) look = a;
  ASSERT_TRUE(look && look->isVisible());
  look->trigger();
  ty->hide();
  QWidget* mirror = main->findChild<QWidget*>("zrcadlo");
  ASSERT_TRUE(mirror);
  EXPECT_TRUE(mirror->isVisible());
  auto* days = mirror->findChild<QLineEdit*>(QString::fromUtf8("dnya"));
  auto* named = mirror->findChild<QLineEdit*>("named");
  ASSERT_TRUE(days && named);
  EXPECT_EQ(named->text(), "Petr");
  EXPECT_TRUE(waitFor([&] { return days->text() == "1"; })) << days->text().toStdString();

  // The close box ends the game in order, from inside the event loop.
  QTimer::singleShot(0, main, [main] { main->close(); });
  Watchdog watchdog;
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(pf.ended());
  EXPECT_FALSE(main->isVisible());

  const ReadResult log = pf.files().readLines(Place::Working, "Spusteni.txt");
  ASSERT_TRUE(log.ok) << czechReason(log);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].rfind("Petr15", 0), 0u) << log.lines[0];
  EXPECT_TRUE(log.lines[0].ends_with("Zapnutí Fumače")) << log.lines[0];
  EXPECT_EQ(log.lines[1].rfind("Petr15", 0), 0u) << log.lines[1];
  EXPECT_TRUE(log.lines[1].ends_with("Vypnurí Fumače")) << log.lines[1];
}

// The widgets lie as the model stacks them: under every point the widget Qt
// delivers the mouse to is the one the model's hit test names.
TEST(QtFrontEnd, WidgetsStackAsTheModelSaysAndCoversTakeTheClicks) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPlatform pf(dir.path().toStdString(), dir.path().toStdString());
  Window w("Vrstvy", pf.observerSlot());
  w.geometry(0, 0, 6000, 4500);
  w.add(Kind::Picture, "picture").geometry(0, 0, 6000, 4500);
  Control& top = w.add(Kind::Panel, "top").geometry(300, 300, 3000, 3000);
  Control& low = w.add(Kind::Panel, "low").geometry(1500, 1500, 3000, 2400);
  Control& cover = w.add(Kind::Label, "cover", &top).geometry(0, 0, 1500, 1500);
  Control& choice = w.add(Kind::Label, "choice", &top).geometry(300, 300, 1500, 300);
  int choiceClicks = 0, coverClicks = 0;
  choice.onClick = [&] { ++choiceClicks; };
  cover.onClick = [&] { ++coverClicks; };
  w.setVisible(true);
  // Applied once the widgets exist: they must follow.
  w.setStacking({"low", "top", "choice", "cover"});
  (void)low;
  QWidget* client = topLevel("Vrstvy")->findChild<QWidget*>("client");
  ASSERT_TRUE(client);
  auto widgetName = [&](int x, int y) {
    QWidget* under = client->childAt(qt::px(x), qt::px(y));
    return under ? under->objectName().toStdString() : std::string();
  };
  auto modelName = [&](int x, int y) {
    Control* c = hitTest(w, Point{x, y});
    return c ? c->name() : std::string();
  };
  for (int y = 150; y < 4500; y += 300)
    for (int x = 150; x < 6000; x += 300) EXPECT_EQ(widgetName(x, y), modelName(x, y)) << x << "," << y;

  QWidget* coverWidget = client->findChild<QWidget*>("cover");
  ASSERT_TRUE(coverWidget);
  EXPECT_EQ(client->childAt(qt::px(900), qt::px(700)), coverWidget);
  click(coverWidget);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(choiceClicks, 0);
}

// A trader's panel on screen: the cover lies over the whole table until the
// dealer trades, then a click on a buy button buys one unit at his price.
TEST(QtFrontEnd, TheDealersCoverTakesTheClicksUntilHisTableOpens) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  game.s.penize = 7000;
  game.home.setVisible(true);
  pf.dispatch([&] { game.dealer->open(); });
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  QWidget* client = main->findChild<QWidget*>("client");
  auto* buy = main->findChild<QPushButton*>("kupjoint1");
  ASSERT_TRUE(client && buy);
  Control& buyModel = game.home["kupjoint1"];
  const QPoint centre = buy->mapTo(client, buy->rect().center());
  const Point at{centre.x() * qt::kTwipsPerPixel, centre.y() * qt::kTwipsPerPixel};
  EXPECT_EQ(hitTest(game.home, at)->name(), "zakrývač");
  EXPECT_EQ(client->childAt(centre)->objectName(), QString::fromUtf8("zakrývač"));

  pf.dispatch([&] { game.dealer->close(); });
  game.s.ubalil = 1;
  pf.dispatch([&] { game.dealer->open(); });
  EXPECT_EQ(hitTest(game.home, at), &buyModel);
  EXPECT_EQ(client->childAt(centre), buy);
  const double money = game.s.penize;
  buy->click();
  EXPECT_EQ(game.s.jointy.text(), "1");
  EXPECT_EQ(game.s.penize.num(), money - game.s.jointcena);
  EXPECT_EQ(main->findChild<QLabel*>("jointcena1")->text().toStdString(), game.s.jointcena.text());
}

// A menu item of a shown window, as the player finds it.
QAction* menuAction(const char* window, const char* name) {
  QWidget* top = topLevel(window);
  if (!top) return nullptr;
  for (QAction* a : top->findChildren<QAction*>())
    if (a->objectName() == QString::fromUtf8(name)) return a;
  return nullptr;
}

// The main window hides itself from its own menu when the player takes the
// train, lets go of its widgets, and comes back made from the model as it is.
TEST(QtFrontEnd, TheMainWindowIsMadeAgainWhenThePlayerComesBackByTrain) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  game.start();
  fumac::hands::BoxCloser closer;  // every box is read and closed
  fumac::hands::enterTheGame(pf, game);
  ASSERT_TRUE(game.home.visible());
  game.s.penize = 500;
  game.home["nádraží2"].setVisible(true);  // at the station
  QAction* go = menuAction("Form2", "odjetdošluknova");
  ASSERT_TRUE(go);
  go->trigger();
  EXPECT_TRUE(waitFor([] { return topLevel("Form2") == nullptr && topLevel("hra2"); }));
  EXPECT_FALSE(game.home.visible());

  QAction* back = menuAction("hra2", "jetdorumburku");
  ASSERT_TRUE(back);
  back->trigger();
  ASSERT_TRUE(waitFor([] { return topLevel("Form2") && topLevel("hra2") == nullptr; }));
  QWidget* main = topLevel("Form2");
  EXPECT_TRUE(main->isVisible());
  auto* money = main->findChild<QLabel*>("prašule");
  ASSERT_TRUE(money);
  EXPECT_EQ(money->text().toStdString(), game.home["prašule"].caption());
  // Both fares paid; the new widget follows the model as the rule tick writes it.
  EXPECT_EQ(game.s.penize.num(), 460);
  EXPECT_TRUE(waitFor([&] { return money->text() == "460"; })) << money->text().toStdString();
  QAction* again = menuAction("Form2", "odjetdošluknova");
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->isVisible() && again->isEnabled());
}

// What Qt shows of a tooltip or a label's text: markup where it guesses
// markup, else the text as it is.
QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
  QTextDocument doc;
  if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
    doc.setHtml(text);
  else
    doc.setPlainText(text);
  return doc.toPlainText();
}

// Names from a save file or the player are shown as they are, wherever Qt
// would read them as markup: a picture, a huge size or bold letters in a
// name never reach the screen as such.
TEST(QtFrontEnd, NamesThatLookLikeMarkupAreShownAsTheyAre) {
  for (const char* name : {"<img src=/dev/zero>", "<img width=9999 height=9999>", "<b>x</b>"}) {
    SCOPED_TRACE(name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPlatform pf(dir.path().toStdString(), dir.path().toStdString());
    Game game(pf);
    game.start();
    QStringList boxTexts;
    BoxCloser closer([&](QMessageBox& box) {
      boxTexts << shownText(box.text(), box.textFormat());
      return true;
    });
    game.intro["Text1"].setCaption(name);
    game.intro["Text2"].setCaption("15");
    pf.dispatch([&] { input::click(game.intro["Image6"]); });
    ASSERT_TRUE(game.home.visible());
    // Saved (under a slot name alike): the slot's tooltip shows the player's name.
    pf.dispatch([&] { input::click(game.home["save"]); });
    game.home["pozík"].setCaption(name);
    pf.dispatch([&] { input::click(game.home["saveok"]); });
    pf.dispatch([&] { input::openMenu(game.home["saveaload"]); });
    const QString text = QString::fromUtf8(name);
    QAction* slot = nullptr;
    ASSERT_TRUE(waitFor([&] {
      slot = menuAction("Form2", "pozice1");
      return slot && !slot->toolTip().isEmpty();
    }));
    EXPECT_TRUE(shownText(slot->toolTip()).contains(text)) << slot->toolTip().toStdString();
    // The tip that comes up as the player points at the slot.
    auto* menu = topLevel("Form2")->findChild<QMenu*>("saveaload");
    ASSERT_TRUE(menu);
    menu->popup(topLevel("Form2")->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
    QDeadlineTimer settle(300);  // a menu takes a pointer's move only once settled
    waitFor([&] { return settle.hasExpired(); });
    const QPoint over = menu->actionGeometry(slot).center();
    QMouseEvent move(QEvent::MouseMove, over, menu->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    QLabel* tip = nullptr;
    ASSERT_TRUE(waitFor([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "qtooltip_label" && w->isVisible()) tip = qobject_cast<QLabel*>(w);
      return tip != nullptr;
    }));
    // Wrapped into lines of a reading width, the name perhaps across two.
    const QString seen = shownText(tip->text(), tip->textFormat()).replace(QChar::LineSeparator, ' ').replace('\n', ' ');
    EXPECT_TRUE(seen.simplified().contains(text)) << tip->text().toStdString();
    menu->hide();
    // The status line shows a text with the name in it.
    game.home.setMessage(Text::verbatim(name));
    auto* label = topLevel("Form2")->findChild<QLabel*>("p");
    ASSERT_TRUE(label);
    ASSERT_TRUE(waitFor([&] { return !label->text().isEmpty(); }));
    EXPECT_EQ(shownText(label->text(), label->textFormat()), text);
    pf.messageBox(Text::verbatim(name));
    EXPECT_EQ(boxTexts.last(), text);
  }
}

// SIGTERM while a save is under way (its box still open): the save is whole,
// no temporary file stays, the end record is written and the program ends.
TEST(QtFrontEnd, ASignalDuringASaveEndsTheGameInOrder) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  pf.endOnSignals([&game] { game.endOnRequest(); });
  game.start();
  bool raised = false;
  BoxCloser closer([&](QMessageBox& box) {
    if (raised) return false;
    if (!box.text().contains(QStringLiteral("uložena"))) return true;
    raised = true;
    std::raise(SIGTERM);
    return false;
  });
  fumac::hands::enterTheGame(pf, game);
  ASSERT_TRUE(game.home.visible());
  pf.dispatch([&] { input::click(game.home["save2"]); });
  pf.dispatch([&] { input::click(game.home["saveok"]); });
  ASSERT_TRUE(waitFor([&] { return pf.ended(); }));
  EXPECT_TRUE(raised);
  const ReadResult log = pf.files().readLines(Place::Working, "Spusteni.txt");
  ASSERT_TRUE(log.ok);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[1].find("Vypnurí Fumače"), std::string::npos);
  EXPECT_EQ(pf.files().readLines(Place::Program, "Data/sav2.dat").lines.size(), 36u);
  EXPECT_EQ(QDir(dir.filePath("Data")).entryList({"*tmp*"}, QDir::Files).size(), 0);
}

// Keys typed on screen go through the same rules as a script's: at the caret,
// over a selection, through the filter and within the length limit.
TEST(QtFrontEnd, KeysAreTypedAtTheCaretByTheSharedRules) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPlatform pf(dir.path().toStdString(), dir.path().toStdString());
  Window w("Psani", pf.observerSlot());
  w.geometry(0, 0, 4000, 1000);
  Control& field = w.add(Kind::TextField, "field").geometry(0, 0, 3000, 300).setMaxLength(3);
  field.keyFilter = [](char32_t c) { return c == U'\b' || (c >= U'0' && c <= U'9'); };
  w.setVisible(true);
  auto* line = topLevel("Psani")->findChild<QLineEdit*>("field");
  ASSERT_TRUE(line);
  typeText(line, "12");
  line->setCursorPosition(1);
  typeText(line, "5x7");
  EXPECT_EQ(line->text(), "152");
  EXPECT_EQ(field.caption(), "152");
  EXPECT_EQ(line->cursorPosition(), 2);
  key(line, Qt::Key_Backspace, "\b");
  EXPECT_EQ(field.caption(), "12");
  line->selectAll();
  typeText(line, "9");
  EXPECT_EQ(field.caption(), "9");
  EXPECT_EQ(line->text(), "9");
}

// Sound is a module loaded on the first sound that is found, from the program's folder.
TEST(QtFrontEnd, TheFirstSoundLoadsTheSoundModule) {
  auto moduleLoaded = [] {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfumac_sound.so");
  };
  QTemporaryDir workDir;
  QtPlatform pf(QCoreApplication::applicationDirPath().toStdString(), workDir.path().toStdString());
  pf.playSound("nic-takoveho.wav");
  EXPECT_FALSE(moduleLoaded()) << "a missing sound loads nothing";
  pf.playSound("rokáč.wav");
  EXPECT_TRUE(moduleLoaded());
  pf.playSound("shoot.wav");  // replaces the one playing, without a hitch
}

TEST(QtFrontEnd, EndingTheProgramUnwindsAMessageBoxStillOpen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPlatform pf(dir.path().toStdString(), dir.path().toStdString());
  Window w("Pokus", pf.observerSlot());
  w.geometry(0, 0, 3000, 2000);
  Control& asker = w.timer("asker");
  Control& ender = w.timer("ender");
  int asked = 0, afterBox = 0, endings = 0;
  asker.onTick = [&] {
    ++asked;
    pf.messageBox(Text::verbatim("Otázka"));
    ++afterBox;
  };
  ender.onTick = [&] {
    if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
    ++endings;
    pf.endProgram();
  };
  w.setVisible(true);
  asker.setInterval(1);
  ender.setInterval(1);

  Watchdog watchdog;
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(pf.ended());
  EXPECT_EQ(asked, 1);  // its ticks were dropped while its box was open
  EXPECT_EQ(afterBox, 0);
  EXPECT_EQ(endings, 1);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(top->isVisible()) << top->metaObject()->className() << " " << top->objectName().toStdString();
  }
}

// The game in English on the desktop: the boxes, a dialogue, the save panel
// and the menus with their letters in English, the state in Czech; back to
// Czech while playing, without a restart.
TEST(QtFrontEnd, APlayerPlaysInEnglishAndSwitchesBackToCzech) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(pf.setLanguage("en"));
  QStringList boxes;
  BoxCloser closer([&](QMessageBox& box) {
    boxes << box.text();
    return true;
  });
  game.start();
  enterTheGame(pf, game);
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_TRUE(boxes.last().startsWith("Welcome to this game!")) << boxes.last().toStdString();
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main && main->isVisible());
  auto* bar = main->findChild<QMenuBar*>();
  ASSERT_TRUE(bar);
  auto shownMenus = [bar] {
    QStringList shown;
    for (QAction* a : bar->actions())
      if (a->isVisible()) shown << a->text();
    return shown;
  };
  EXPECT_EQ(shownMenus(), QStringList({"&Where to?", "&Home", "&You", "&Game", "&Language"}));
  auto* status = main->findChild<QLabel*>("p");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->text(), "You're at home right now. You got 300 Kč pocket money.");

  // A box and a dialogue: the Rock Club's door, then the dealer's greeting.
  game.s.nalada = 90;
  pf.dispatch([&] { input::click(game.home["Rockclub"]); });
  EXPECT_EQ(boxes.last(), QString::fromUtf8("You paid 20 Kč to get into the Rock Club"));
  pf.dispatch([&] { input::click(game.home["sehnatdealera"]); });
  auto* words = main->findChild<QPlainTextEdit*>("text");
  ASSERT_TRUE(words);
  EXPECT_TRUE(words->toPlainText().startsWith("Yo, you new round here?")) << words->toPlainText().toStdString();
  EXPECT_EQ(game.home["text"].caption().rfind("Zdar, ty seš tady novej?", 0), 0u);
  pf.dispatch([&] { input::click(game.home["x2"]); });
  pf.dispatch([&] { input::click(game.home["odejítdomů"]); });

  // The save panel: its texts and its name field in English.
  pf.dispatch([&] { input::click(game.home["save2"]); });
  QWidget* panel = main->findChild<QWidget*>("Savus");
  ASSERT_TRUE(panel && panel->isVisible());
  auto* slotName = panel->findChild<QLineEdit*>(QString::fromUtf8("pozík"));
  ASSERT_TRUE(slotName);
  EXPECT_EQ(slotName->text(), "slot");
  QStringList labels;
  for (auto* l : panel->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains("Type the new slot's name and confirm")) << labels.join("|").toStdString();
  auto* cancel = panel->findChild<QPushButton*>();
  ASSERT_TRUE(cancel);

  // Back to Czech while the panel is open: every text follows at once.
  ASSERT_TRUE(pf.setLanguage("cs"));
  EXPECT_EQ(slotName->text(), "pozice");
  EXPECT_EQ(shownMenus(), QStringList({QString::fromUtf8("&Kam půjdeš?"), "&Doma", "&Ty", "&Hra", "&Jazyk"}));
  labels.clear();
  for (auto* l : panel->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QString::fromUtf8("Napiš jméno nové pozice a potvrď"))) << labels.join("|").toStdString();
  EXPECT_EQ(game.s.jmeno.text(), "Petr");
  showLanguage(kSourceLanguage);
}

}  // namespace

int main(int argc, char** argv) { return fumac::hands::runQtTests(argc, argv, "qt_smoke", 90000); }
