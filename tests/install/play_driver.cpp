// A player at the keyboard, for the installed-game test: preloaded into the
// installed, unchanged program (LD_PRELOAD), it starts with the application
// and plays through the windows the way a player does, with key presses,
// clicks and menu items only: types a name and an age, enters the game, saves
// in slot 1, pays for the Rock Club (its sound loads the sound module), walks
// home, loads slot 1, sees the money back, puts on the first piece of music
// and closes the window. Every
// message box is read and closed with OK.
//
// With FUMAC_PLAY=screenshot it enters the game and saves a picture of the
// main window at home to $FUMAC_SCREENSHOT (tools/screenshot.sh).
//
// With FUMAC_PLAY=blocked the player's data folder cannot be made: the save
// must say so in its Czech box, and the game must go on to the Rock Club.
//
// It prints "play-driver: done" when all went as a player expects and ends
// the program with exit code 3 and the reason otherwise.
#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/qt/player_hands.h"

namespace {

using fumac::hands::click;
using fumac::hands::key;
using fumac::hands::typeText;

// A window a player can see.
QWidget* topLevel(const char* name) {
  QWidget* w = fumac::hands::topLevel(QString::fromUtf8(name));
  return w && w->isVisible() ? w : nullptr;
}

// A control a player can see.
template <class T>
T* child(const char* window, const char* name) {
  QWidget* w = topLevel(window);
  T* c = w ? w->findChild<T*>(QString::fromUtf8(name)) : nullptr;
  return c && c->isVisible() ? c : nullptr;
}

// Whether a player can reach the item: it and every menu it lies in shown
// and enabled (the game greys out a whole submenu, such as Save / Load away
// from home, for a moment after the player comes back).
bool reachable(const QAction* a) {
  if (!a->isVisible() || !a->isEnabled()) return false;
  for (QObject* p = a->parent(); auto* menu = qobject_cast<QMenu*>(p); p = menu->parent())
    if (!menu->menuAction()->isVisible() || !menu->menuAction()->isEnabled()) return false;
  return true;
}

// A menu item of the main window, when a player could choose it.
QAction* menuItem(const char* name) {
  QWidget* main = topLevel("Form2");
  if (!main) return nullptr;
  for (QAction* a : main->findChildren<QAction*>())
    if (a->objectName() == QString::fromUtf8(name) && reachable(a)) return a;
  return nullptr;
}

// Opens the top menu (as a player does, so its opening handler runs), chooses the item.
void choose(const char* menu, const char* item) {
  QWidget* main = topLevel("Form2");
  QMenu* m = main ? main->findChild<QMenu*>(QString::fromUtf8(menu)) : nullptr;
  if (m) m->popup(QPoint(0, 0));
  if (QAction* a = menuItem(item)) a->trigger();
  if (m) m->hide();
}

QString money() {
  QLabel* l = child<QLabel>("Form2", "prašule");
  return l ? l->text() : QString();
}

bool soundModuleLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/fumac/libfumac_sound.so");
}

// The window's icon holds the PNG sizes the build drew from the SVG that a
// window shows, and not the large ones the installed theme serves.
bool drawnIcon(const QWidget* w) {
  if (!w) return false;
  const QList<QSize> sizes = w->windowIcon().availableSizes();
  for (int size : {16, 32, 48, 64})
    if (!sizes.contains(QSize(size, size))) return false;
  return !sizes.contains(QSize(256, 256));
}

struct Step {
  const char* what;
  std::function<bool()> ready;
  std::function<void()> act;
};

class Driver {
 public:
  Driver() {
    if (qgetenv("FUMAC_PLAY") == "blocked")
      blockedPlay();
    else if (qgetenv("FUMAC_PLAY") == "screenshot")
      screenshot();
    else
      wholePlay();
    QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
    poll_.start(20);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { fail("timed out"); });
    watchdog_.setSingleShot(true);
    watchdog_.start(90000);
  }

  static bool done_;

 private:
  static Step enter() {
    return {"the intro window", [] { return child<QLineEdit>("Uvod", "Text2") && child<QWidget>("Uvod", "Image6"); },
            [] {
              typeText(child<QLineEdit>("Uvod", "Text1"), QStringLiteral("Petr"));
              typeText(child<QLineEdit>("Uvod", "Text2"), QStringLiteral("15"));
              click(child<QWidget>("Uvod", "Image6"));
            }};
  }
  static void end() {
    done_ = true;
    topLevel("Form2")->close();
  }

  void blockedPlay() {
    steps_ = {
        enter(),
        {"the main window at home", [this] { return seen("Vítej v této hře!") && menuItem("save"); },
         [] { choose("hra", "save"); }},
        {"the refused save",
         [this] {
           return seen("Hru se nepodařilo uložit: v cestě stojí soubor místo složky. Předchozí uložená hra zůstala beze změny.") &&
                  !child<QLineEdit>("Form2", "pozík") && menuItem("Rockclub");
         },
         [] { choose("kampůjdeš", "Rockclub"); }},
        {"the Rock Club", [this] { return seen("Za vstup do rokáče si zaplatil 20 Kč") && money() == "280"; }, end},
    };
  }

  void screenshot() {
    steps_ = {
        enter(),
        {"the main window at home", [this] { return seen("Vítej v této hře!") && money() == "300"; },
         [this] { shotAt_.start(); }},
        {"the picture", [this] { return shotAt_.isValid() && shotAt_.elapsed() > 1000; },
         [] {
           if (!topLevel("Form2")->grab().save(qEnvironmentVariable("FUMAC_SCREENSHOT"))) {
             std::fprintf(stderr, "play-driver: FAILED: cannot write the screenshot\n");
             std::_Exit(3);
           }
           end();
         }},
    };
  }

  void wholePlay() {
    steps_ = {
        enter(),
        {"the main window at home", [this] { return seen("Vítej v této hře!") && menuItem("save") && money() == "300"; },
         [] {}},
        {"its icon in every size the build drew", [] { return drawnIcon(topLevel("Form2")); },
         [] { choose("hra", "save"); }},
        {"the naming panel", [] { return child<QLineEdit>("Form2", "pozík") && child<QWidget>("Form2", "saveok"); },
         [] {
           QLineEdit* name = child<QLineEdit>("Form2", "pozík");
           for (int i = 0; i < 15; ++i) key(name, Qt::Key_Backspace, QStringLiteral("\b"));
           typeText(name, QStringLiteral("Ráno"));
           click(child<QWidget>("Form2", "saveok"));
         }},
        {"the save", [this] { return seen("Hra byla úspěšně uložena") && menuItem("Rockclub"); },
         [] { choose("kampůjdeš", "Rockclub"); }},
        {"the Rock Club with its sound",
         [this] { return seen("Za vstup do rokáče si zaplatil 20 Kč") && money() == "280" && soundModuleLoaded() && menuItem("odejítdomů"); },
         [] { choose("Rockclub2", "odejítdomů"); }},
        {"home again",
         [this] { return (seen("Vrátil jsi se domů") || seen("Po cestě domů tě přepadli")) && menuItem("load"); },
         [] { choose("hra", "load"); }},
        {"the load", [this] { return seen("Hra byla úspěšně načtena") && money() == "300" && menuItem("Skladba1"); },
         [] { choose("hra", "Skladba1"); }},
        {"the music", [] { return true; }, end},
    };
  }

  bool seen(const char* start) const {
    for (const QString& t : boxes_)
      if (t.startsWith(QString::fromUtf8(start))) return true;
    return false;
  }

  void tick() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes_ << box->text();
      std::fprintf(stderr, "play-driver: box \"%s\"\n", box->text().toUtf8().constData());
      box->button(QMessageBox::Ok)->click();
      return;
    }
    if (busy_ || next_ >= steps_.size() || !steps_[next_].ready()) return;
    std::fprintf(stderr, "play-driver: %s\n", steps_[next_].what);
    // Acted on from a fresh event: a box opened by the action runs its own
    // loop, in which this poll goes on closing boxes.
    busy_ = true;
    QTimer::singleShot(0, [this] {
      Step& s = steps_[next_++];
      s.act();
      busy_ = false;
    });
  }

  [[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "play-driver: FAILED at step %zu (%s): %s; money \"%s\"\n", next_,
                 next_ < steps_.size() ? steps_[next_].what : "-", why, money().toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(3);
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool busy_ = false;
  QStringList boxes_;
  QTimer poll_, watchdog_;
  QElapsedTimer shotAt_;
};

bool Driver::done_ = false;

void startDriver() {
  static Driver* driver = new Driver;
  (void)driver;
  std::atexit([] {
    if (Driver::done_) {
      std::fprintf(stderr, "play-driver: done\n");
    } else {
      std::fprintf(stderr, "play-driver: FAILED: the program ended before the play was through\n");
      std::fflush(stderr);
      std::_Exit(3);
    }
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
