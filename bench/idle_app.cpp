// The game as a player leaves it: entered, the mirror open, nothing touched.
// bench/measure.sh watches its idle CPU and memory.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "platform/qt/qt_platform.h"
#include "rules/mirror.h"
#include "shell/game.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
  QTimer::singleShot(100, [&] {
    game.uvod["Text1"].setCaption("Petr");
    game.uvod["Text2"].setCaption("15");
    platform.dispatch(game.uvod["Image6"].onClick);
    closer.stop();
    platform.dispatch([&] { game.mirror->open(); });
    std::printf("ready\n");
    std::fflush(stdout);
  });
  return app.exec();
}
