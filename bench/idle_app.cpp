// The game as a player leaves it: entered, a panel open, nothing touched.
// bench/measure.sh watches its idle CPU and memory; the panel is the mirror,
// or a trader's, named as the first argument:
//   fumac_idle_app [mirror | dealer | dealer-stranger | boys | homeless |
//                   bigdaddy-table | karel-table]
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>

#include "characters/boys.h"
#include "characters/dealer.h"
#include "characters/homeless.h"
#include "state/goods.h"
#include "platform/qt/qt_platform.h"
#include "rules/mirror.h"
#include "secondtown/second_window.h"
#include "secondtown/travel.h"
#include "shell/game.h"

namespace {

void openPanel(fumac::Game& game, const std::string& which) {
  auto& s = game.s;
  if (which == "dealer" || which == "dealer-stranger") {
    s.penize = 7000;
    s.jointy = 12;
    s.lsd = 3;
    if (which == "dealer") s.ubalil = 1;
    baseRoll(game.s, game.pf.random());
    game.dealer->open();
  } else if (which == "boys") {
    s.penize = 2000;
    s.toluen = 4;
    baseRoll(game.s, game.pf.random());
    game.boys->open();
  } else if (which == "homeless") {
    s.penize = 1000;
    s.kokain = 2;
    baseRoll(game.s, game.pf.random());
    game.homeless->open();
  } else if (which == "bigdaddy-table" || which == "karel-table") {
    // Only the table, uncovered, for a look at its layout.
    const bool karel = which == "karel-table";
    fumac::Window& w = karel ? game.second : game.home;
    s.penize = 3000;
    s.hasis = 5;
    s.jointy = 2;
    baseRoll(game.s, game.pf.random());
    if (karel) w.setVisible(true);
    w[karel ? "Karel" : "bigdaddy"].setVisible(true);
    w[karel ? "zakrývač" : "zakrývač2"].setVisible(false);
    w[karel ? "Timerkarel" : "timerdaddy"].setInterval(10);
  } else if (which == "secondtown") {
    s.penize = 1000;
    game.travel->toSecondTown();
  } else {
    game.mirror->open();
  }
}

// The player types a name and an age first: by then the sound is ready, and
// the main window is built while the intro is still on the screen.
constexpr int kEnterAfterMs = 2000;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string which = argc > 1 ? argv[1] : "mirror";
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  fumac::QtPlatform platform(programDir, std::filesystem::current_path());
  fumac::Game game(platform);
  game.start();
  // Close the welcome box as soon as it is up.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  closer.start(50);
  QTimer::singleShot(kEnterAfterMs, [&] {
    game.intro["Text1"].setCaption("Petr");
    game.intro["Text2"].setCaption("15");
    platform.dispatch(game.intro["Image6"].onClick);
    closer.stop();
    platform.dispatch([&] { openPanel(game, which); });
    std::printf("ready\n");
    std::fflush(stdout);
  });
  return app.exec();
}
