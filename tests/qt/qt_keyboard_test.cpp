// The desktop front end by keyboard and screen reader: the dealer's dialogue
// and a fight played with Tab, the arrows, Enter and Space, the focus never
// on a control under a cover, and the accessibility interfaces of a few
// windows and panels as a screen reader queries them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>
#include <string>

#include "characters/dealer.h"
#include "characters/phone.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"
#include "tests/qt/player_hands.h"
#include "tests/qt/qt_game.h"
#include "tests/qt/qt_test_main.h"

namespace {

using namespace fumac;
using namespace fumac::hands;

// A key as the window gets it: to the widget with the toolkit's focus, or to
// the window itself when none has it.
void press(QWidget* top, int code, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* to = top->focusWidget() ? top->focusWidget() : top;
  key(to, code, text, mods);
}

// Closes every message box as it comes, keeping what each said.
class BoxCloser {
 public:
  BoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        said.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
      }
    });
    timer_.start(5);
  }
  std::vector<std::string> said;

 private:
  QTimer timer_;
};

// Into the game by keys: the name field has the focus when the intro opens,
// Tab goes down to the age field, then across to the entry picture; Enter enters.
void enterByKeys(Game& game) {
  game.start();
  QWidget* intro = topLevel("Uvod");
  ASSERT_TRUE(intro);
  QApplication::processEvents();
  ASSERT_TRUE(game.intro["Text1"].focused());
  auto* name = intro->findChild<QLineEdit*>("Text1");
  ASSERT_TRUE(name);
  EXPECT_EQ(intro->focusWidget(), name);
  typeText(name, "Petr");
  press(intro, Qt::Key_Tab, "\t");
  EXPECT_TRUE(game.intro["Text2"].focused());
  typeText(intro->findChild<QLineEdit*>("Text2"), "15");
  press(intro, Qt::Key_Tab, "\t");
  EXPECT_TRUE(game.intro["Image6"].focused());
  press(intro, Qt::Key_Backtab, "", Qt::ShiftModifier);
  EXPECT_TRUE(game.intro["Text2"].focused());
  press(intro, Qt::Key_Return, "\r");
  ASSERT_TRUE(waitFor([&] { return game.home.visible(); }));
}

TEST(QtKeyboard, TheDealersDialogueByKeysNeverReachesHisTableUnderTheCover) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  BoxCloser boxes;
  enterByKeys(game);
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  pf.dispatch([&] { input::click(game.home["Rockclub"]); });
  game.s.penize = 280;
  pf.dispatch([&] { input::click(game.home["sehnatdealera"]); });
  ASSERT_TRUE(game.home["zakrývač"].visible());
  QApplication::processEvents();

  // Round the whole window and back: the focus stops only where the pointer
  // could click, never on the buy and sell buttons under the cover, and the
  // toolkit's own focus never sits on a button Space would press.
  std::set<std::string> reached;
  for (int i = 0; i < 12; ++i) {
    press(main, Qt::Key_Tab, "\t");
    const Control* f = game.home.focus();
    ASSERT_TRUE(f);
    EXPECT_TRUE(reachable(*f)) << f->name();
    EXPECT_FALSE(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    reached.insert(f->name());
  }
  EXPECT_EQ(reached, (std::set<std::string>{"x2", "možnost1", "možnost2"}));
  // The mark shows round the focused control.
  QWidget* mark = main->findChild<QWidget*>("focusMark");
  ASSERT_TRUE(mark);
  ASSERT_TRUE(waitFor([&] { return mark->isVisible(); }));
  QWidget* focusedWidget = main->findChild<QWidget*>(QString::fromStdString(game.home.focus()->name()));
  ASSERT_TRUE(focusedWidget);
  EXPECT_TRUE(mark->geometry().contains(
      QRect(focusedWidget->mapTo(mark->parentWidget(), QPoint(0, 0)), focusedWidget->size())));

  // The dialogue answered by keys: the first answer, then the seeds for 200 Kč.
  for (int i = 0; i < 6 && game.home.focus() != &game.home["možnost1"]; ++i) press(main, Qt::Key_Down);
  ASSERT_TRUE(game.home["možnost1"].focused());
  EXPECT_EQ(game.home["možnost1"].fontSize(), 14);  // it grows as under the pointer
  press(main, Qt::Key_Space, " ");
  EXPECT_FALSE(game.home["možnost1"].visible());
  EXPECT_EQ(game.s.penize.num(), 280);
  for (int i = 0; i < 6 && game.home.focus() != &game.home["možnost3"]; ++i) press(main, Qt::Key_Tab, "\t");
  ASSERT_TRUE(game.home["možnost3"].focused());
  press(main, Qt::Key_Return, "\r");
  EXPECT_EQ(game.s.penize.num(), 80);
  EXPECT_EQ(game.s.marianka.num(), 15);
  // Escape closes his panel as his X does.
  press(main, Qt::Key_Escape);
  EXPECT_FALSE(game.home["dealer1"].visible());
}

TEST(QtKeyboard, AFightByKeys) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  BoxCloser boxes;
  enterByKeys(game);
  game.s.penize = 500;
  game.home["nádraží2"].setVisible(true);
  pf.dispatch([&] { input::click(game.home["odjetdošluknova"]); });
  ASSERT_TRUE(waitFor([] { return topLevel("hra2") != nullptr; }));
  QWidget* second = topLevel("hra2");
  pf.dispatch([&] { input::click(game.second["důmhrůzy"]); });
  pf.dispatch([&] { input::click(game.second["možnostcigi1"]); });
  ASSERT_TRUE(waitFor([&] { return game.second["hlava"].visible(); }));

  // The answer went, and the focus went on to the first body part.
  ASSERT_TRUE(waitFor([&] { return game.second["hlava"].focused(); }));
  EXPECT_EQ(game.second["textcigi"].caption(), "Udeřit ho rukou do hlavy");
  for (int i = 0; i < 4; ++i) press(second, Qt::Key_Down);
  ASSERT_TRUE(game.second["rozkrok"].focused());
  EXPECT_EQ(game.second["textcigi"].caption(), "Nakopnout ho do rozkroku");
  press(second, Qt::Key_Return, "\r");
  EXPECT_EQ(boxes.said.back().rfind("Nakopnul jsi ho přesně tak", 0), 0u);
  press(second, Qt::Key_Down);
  press(second, Qt::Key_Space, " ");
  EXPECT_EQ(boxes.said.back(), "Rychlím kopem přímo do kolene jsi ho srazil na zem.");
  EXPECT_EQ(game.s.fazeboje.num(), 22);
}

// The keyboard's focus shows a control's tip as the pointer does, after the
// same delay, and takes it away as the focus moves on.
TEST(QtKeyboard, TheFocusShowsTheTipAsThePointerDoes) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  game.start();
  QWidget* intro = topLevel("Uvod");
  ASSERT_TRUE(intro);
  QApplication::processEvents();
  press(intro, Qt::Key_Tab, "\t");
  press(intro, Qt::Key_Tab, "\t");
  ASSERT_TRUE(game.intro["Image6"].focused());
  EXPECT_FALSE(QToolTip::isVisible()) << "not at once";
  ASSERT_TRUE(waitFor([] { return QToolTip::isVisible(); }));
  EXPECT_TRUE(QToolTip::text().contains("vstoupit")) << QToolTip::text().toStdString();
  press(intro, Qt::Key_Tab, "\t");
  EXPECT_FALSE(game.intro["Image6"].focused());
  EXPECT_TRUE(waitFor([] { return !QToolTip::isVisible(); }));
}

// A key held down, as the X server repeats it: the first press, repeats Qt
// knows for repeats, and a release and press of one moment that it took for
// two presses (as it does now and then on a real X display).
void hold(QWidget* to, int code, const QString& text) {
  QKeyEvent first(QEvent::KeyPress, code, Qt::NoModifier, text);
  first.setTimestamp(1000);
  QApplication::sendEvent(to, &first);
  for (int i = 0; i < 3; ++i) {
    QKeyEvent again(QEvent::KeyPress, code, Qt::NoModifier, text, true);
    QApplication::sendEvent(to, &again);
  }
  for (quint64 at : {1500, 1540}) {
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    up.setTimestamp(at);
    QApplication::sendEvent(to, &up);
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
    down.setTimestamp(at);
    QApplication::sendEvent(to, &down);
  }
  QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
  up.setTimestamp(1600);
  QApplication::sendEvent(to, &up);
}

TEST(QtKeyboard, AKeyHeldDownPressesOnce) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  std::optional<BoxCloser> boxes(std::in_place);
  enterByKeys(game);
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  game.s.penize = 5000;
  game.home["márnice"].setVisible(true);
  pf.dispatch([&] { input::click(game.home["márnice"]); });
  pf.dispatch([&] { input::click(game.home["promluvitsklukama"]); });
  ASSERT_TRUE(game.home["kluk1"].visible());
  boxes.reset();

  // A long press on the boys' buy button buys one joint, by Space or by Enter.
  pf.dispatch([&] { keys::focus(game.home["kupjoint2"]); });
  const auto joints = game.s.jointy.num();
  hold(main, Qt::Key_Space, " ");
  EXPECT_EQ(game.s.jointy.num(), joints + 1);
  hold(main, Qt::Key_Return, "\r");
  EXPECT_EQ(game.s.jointy.num(), joints + 2);

  // A box that comes up under a held Enter stays until Enter is pressed again.
  bool stayed = false;
  QTimer::singleShot(50, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    QWidget* to = box->focusWidget() ? box->focusWidget() : box;
    for (int i = 0; i < 5; ++i) {
      QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
      QApplication::sendEvent(to, &again);
    }
    QApplication::processEvents();
    stayed = QApplication::activeModalWidget() == box;
    if (stayed) key(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return, "\r");
  });
  QTimer::singleShot(3000, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  pf.messageBox(Text::verbatim("Koupil sis joint"));
  EXPECT_TRUE(stayed);
}

// The interfaces below a window's, depth first, as a screen reader walks them.
void walk(QAccessibleInterface* a, std::vector<QAccessibleInterface*>& out) {
  out.push_back(a);
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* c = a->child(i);
    if (!c) continue;
    EXPECT_EQ(c->parent() ? c->parent()->object() : nullptr, a->object()) << c->text(QAccessible::Name).toStdString();
    walk(c, out);
  }
}

QAccessibleInterface* byName(const std::vector<QAccessibleInterface*>& all, const QString& name) {
  for (QAccessibleInterface* a : all)
    if (a->text(QAccessible::Name) == name) return a;
  return nullptr;
}

// What a screen reader finds under a window: every control the player can
// focus or read a value from has a name, none a tooltip for its name, and
// every one has a role.
void expectAllNamed(QWidget* top, const char* where) {
  std::vector<QAccessibleInterface*> all;
  walk(QAccessible::queryAccessibleInterface(top), all);
  for (QAccessibleInterface* a : all) {
    const std::string object = a->object() ? a->object()->objectName().toStdString() : "";
    if (a->state().invisible || object.empty()) continue;
    EXPECT_NE(a->role(), QAccessible::NoRole) << where << ": " << object;
    const QString name = a->text(QAccessible::Name).trimmed();
    const bool value = a->role() == QAccessible::EditableText;
    if (a->state().focusable || value) {
      EXPECT_FALSE(name.isEmpty()) << where << ": " << object << " has no name";
    }
    if (const QString tip = a->text(QAccessible::Description); !tip.isEmpty()) {
      EXPECT_NE(name, tip) << where << ": " << object << " is named by its tooltip";
    }
  }
}

QAccessibleInterface* ofObject(const std::vector<QAccessibleInterface*>& all, const char* objectName) {
  for (QAccessibleInterface* a : all)
    if (a->object() && a->object()->objectName() == QString::fromUtf8(objectName)) return a;
  return nullptr;
}

TEST(QtAccessibility, WindowsAndPanelsAsAScreenReaderSeesThem) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  BoxCloser boxes;
  game.start();
  QWidget* intro = topLevel("Uvod");
  ASSERT_TRUE(intro);
  QAccessibleInterface* introA = QAccessible::queryAccessibleInterface(intro);
  ASSERT_TRUE(introA);
  EXPECT_EQ(introA->role(), QAccessible::Window);
  EXPECT_EQ(introA->text(QAccessible::Name), QString::fromUtf8("Fumač")) << "not the title bar with its clock";
  expectAllNamed(intro, "intro");
  std::vector<QAccessibleInterface*> all;
  walk(introA, all);
  // The fields are named by their labels; the pictures that do something are
  // buttons with a name and a press action, the banner a graphic.
  QAccessibleInterface* name = ofObject(all, "Text1");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->role(), QAccessible::EditableText);
  EXPECT_EQ(name->text(QAccessible::Name), QString::fromUtf8("Jméno"));
  ASSERT_TRUE(ofObject(all, "Text2"));
  EXPECT_EQ(ofObject(all, "Text2")->text(QAccessible::Name), QString::fromUtf8("Věk"));
  QAccessibleInterface* enter = ofObject(all, "Image6");
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->role(), QAccessible::Button);
  EXPECT_EQ(enter->text(QAccessible::Name), QString::fromUtf8("Vstup do hry"));
  ASSERT_TRUE(enter->actionInterface());
  EXPECT_TRUE(enter->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  ASSERT_TRUE(ofObject(all, "Image1"));
  EXPECT_EQ(ofObject(all, "Image1")->role(), QAccessible::Graphic);

  // Pressed by a screen reader, the entry picture enters as a click does.
  game.intro["Text1"].setCaption("Petr");
  game.intro["Text2"].setCaption("15");
  enter->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(waitFor([&] { return game.home.visible(); }));

  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  QAccessibleInterface* mainA = QAccessible::queryAccessibleInterface(main);
  EXPECT_EQ(mainA->role(), QAccessible::Window);
  EXPECT_EQ(mainA->text(QAccessible::Name), QString::fromUtf8("Fumač"));
  all.clear();
  walk(mainA, all);
  // The status bar speaks with its frames' titles; the marker labels and the
  // room round the scene are not there, and nothing is a bare filler.
  EXPECT_TRUE(byName(all, QString::fromUtf8("Peníze: 300 Kč")));
  EXPECT_TRUE(byName(all, QString::fromUtf8("Místo: Doma")));
  ASSERT_TRUE(ofObject(all, "Frame2"));
  EXPECT_EQ(ofObject(all, "Frame2")->role(), QAccessible::Grouping);
  EXPECT_FALSE(ofObject(all, "poprve"));
  EXPECT_FALSE(ofObject(all, "stage"));
  EXPECT_FALSE(ofObject(all, "focusMark"));
  for (QAccessibleInterface* a : all) EXPECT_NE(a->role(), QAccessible::Client) << a->object()->objectName().toStdString();
  // A menu item is named by its caption; its key, shown beside it, is its
  // accelerator, not part of the name.
  for (const auto& [item, caption, key] : {std::tuple{"ohře", "O hře", "F1"}, std::tuple{"konec", "Konec", "Ctrl+Q"}}) {
    QAccessibleInterface* a = ofObject(all, item);
    ASSERT_TRUE(a) << item;
    EXPECT_EQ(a->role(), QAccessible::MenuItem) << item;
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(caption));
    EXPECT_EQ(a->text(QAccessible::Accelerator), QString::fromUtf8(key));
    ASSERT_TRUE(a->actionInterface()) << item;
    EXPECT_EQ(a->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QString::fromUtf8(key)});
  }
  for (QAccessibleInterface* a : all)
    EXPECT_FALSE(a->text(QAccessible::Name).contains(QLatin1Char('\t'))) << a->text(QAccessible::Name).toStdString();

  // The dealer's panel: his words read-only, the answers pressable, the
  // table's buttons and counts named by their goods; a decorative line of
  // the phone is never there. Money enough for any price he may roll, so his
  // table's tick shows every buy button, whenever it comes.
  game.s.penize = 1000;
  pf.dispatch([&] { game.dealer->open(); });
  QApplication::processEvents();
  all.clear();
  walk(mainA, all);
  QAccessibleInterface* words = ofObject(all, "text");
  ASSERT_TRUE(words);
  EXPECT_TRUE(words->state().readOnly);
  QAccessibleInterface* answer = ofObject(all, "možnost1");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->role(), QAccessible::Button);
  EXPECT_EQ(answer->text(QAccessible::Name).toStdString(), game.home["možnost1"].caption());
  QAccessibleInterface* buy = ofObject(all, "kuplsd1");
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->text(QAccessible::Name), QString::fromUtf8("Koupit LSD"));
  EXPECT_TRUE(buy->state().invisible);  // under the dialogue's cover
  ASSERT_TRUE(ofObject(all, "lsdaa"));
  EXPECT_EQ(ofObject(all, "lsdaa")->text(QAccessible::Name), QString::fromUtf8("Počet LSD"));
  // A price is text named with its good; the panel is named after him.
  ASSERT_TRUE(ofObject(all, "lsdcena1"));
  EXPECT_EQ(ofObject(all, "lsdcena1")->role(), QAccessible::StaticText);
  EXPECT_EQ(ofObject(all, "lsdcena1")->text(QAccessible::Name).toStdString(),
            "Cena LSD: " + game.home["lsdcena1"].caption() + " Kč");
  ASSERT_TRUE(ofObject(all, "dealer1"));
  EXPECT_EQ(ofObject(all, "dealer1")->text(QAccessible::Name), QString::fromUtf8("Dealer"));
  EXPECT_EQ(words->text(QAccessible::Name), QString::fromUtf8("Dealer"));
  expectAllNamed(main, "the dealer's panel");
  answer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(game.home["možnost1"].visible());
  pf.dispatch([&] { game.dealer->close(); });

  game.s.telefon = 1;
  pf.dispatch([&] { game.phone->use(); });
  QApplication::processEvents();
  all.clear();
  walk(mainA, all);
  ASSERT_TRUE(ofObject(all, "mobil"));
  EXPECT_FALSE(ofObject(all, "čára1"));
  ASSERT_TRUE(ofObject(all, "x3"));
  EXPECT_EQ(ofObject(all, "x3")->text(QAccessible::Name), QString::fromUtf8("Zavřít"));
  // The phone's fields by their rows, the tip a description.
  ASSERT_TRUE(ofObject(all, "Text1") && ofObject(all, "číslo1"));
  EXPECT_EQ(ofObject(all, "Text1")->text(QAccessible::Name), QString::fromUtf8("Jméno 1"));
  EXPECT_EQ(ofObject(all, "číslo7")->text(QAccessible::Name), QString::fromUtf8("Číslo 7"));
  expectAllNamed(main, "the phone");
  pf.dispatch([&] { input::click(game.home["x3"]); });

  // The mirror: each value named by its caption.
  pf.dispatch([&] { input::click(game.home["pohleddozrcadla"]); });
  ASSERT_TRUE(waitFor([&] { return game.home["zrcadlo"].visible(); }));
  QApplication::processEvents();
  all.clear();
  walk(mainA, all);
  ASSERT_TRUE(ofObject(all, "zrcadlo"));
  EXPECT_EQ(ofObject(all, "zrcadlo")->text(QAccessible::Name), QString::fromUtf8("Zrcadlo"));
  ASSERT_TRUE(ofObject(all, "náladaa"));
  EXPECT_EQ(ofObject(all, "náladaa")->text(QAccessible::Name), QString::fromUtf8("Nálada"));
  EXPECT_EQ(ofObject(all, "dnya")->text(QAccessible::Name), QString::fromUtf8("Dnů"));
  expectAllNamed(main, "the mirror");
}

// What the status line says is spoken wherever the focus is: a notification
// of the window shows with the text, as AT-SPI screen readers speak one.
TEST(QtAccessibility, TheStatusLineIsSpoken) {
  fumac::hands::QtGame q;
  auto& [dir, pf, game] = q;
  ASSERT_TRUE(dir.isValid());
  BoxCloser boxes;
  game.start();
  enterTheGame(pf, game);
  ASSERT_TRUE(waitFor([&] { return game.home.visible(); }));
  game.s.telefon = 1;
  pf.dispatch([&] { game.phone->use(); });
  game.home["číslo"].setCaption("1");
  pf.dispatch([&] { input::click(game.home["zavolej"]); });
  ASSERT_EQ(game.home["p"].caption(), "Takové číslo neexistuje");
  QWidget* main = topLevel("Form2");
  ASSERT_TRUE(main);
  QWidget* announcer = main->findChild<QWidget*>("announcer");
  ASSERT_TRUE(announcer) << "nothing tells a screen reader";
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcer);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->role(), QAccessible::Notification);
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Takové číslo neexistuje"));
  EXPECT_FALSE(a->state().invisible);
}

}  // namespace

int main(int argc, char** argv) { return fumac::hands::runQtTests(argc, argv, "qt_keyboard", 90000); }
