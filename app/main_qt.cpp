// The desktop program: the game in its Qt windows.
#include <QApplication>
#include <QSettings>
#include <filesystem>
#include <memory>

#include "platform/process_setup.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"

int main(int argc, char** argv) {
  fumac::ignoreFileSizeSignal();
  QApplication app(argc, argv);
  // Window managers read the class as Latin-1: keep it plain ASCII. The
  // windows carry their proper titles themselves.
  QApplication::setApplicationName(QStringLiteral("fumac"));
  QApplication::setDesktopFileName(QStringLiteral("fumac"));
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path workDir = fumac::workingFolder();

  fumac::QtPlatform platform(programDir, workDir);
  // The windows' sizes are the player's: kept in ~/.config/fumac/fumac.conf.
  platform.rememberWindowsIn(std::make_unique<QSettings>(QStringLiteral("fumac"), QStringLiteral("fumac")));
  fumac::Game game(platform);
  try {
    game.start();
  } catch (const fumac::ProgramEnded&) {
  }
  const int status = platform.ended() ? 0 : app.exec();
  platform.shutDown();  // the front end goes before the game it shows
  return status;
}
